#pragma once

// The resources that the layer finds by id: the set that the program
// registers, in the resource format.

#include <span>

#include "framework/resource_format.h"

// Registers `set` while the object lives. Registrations nest: the newest
// one is searched, and the one before comes back when it goes. The set
// must outlive its registration.
class CResourceRegistration {
 public:
  explicit CResourceRegistration(const ResourceSet& set);
  ~CResourceRegistration();
  CResourceRegistration(const CResourceRegistration&) = delete;
  CResourceRegistration& operator=(const CResourceRegistration&) = delete;

 private:
  const ResourceSet* m_pPrevious;
};

// Lookups by id in the registered set: an empty span or null when it has no
// such resource, or when no set is registered.
[[nodiscard]] std::span<const MenuItem> FindMenu(int id);
[[nodiscard]] std::span<const AccelEntry> FindAccelerators(int id);
[[nodiscard]] const DialogTemplate* FindDialog(int id);
[[nodiscard]] const char* FindString(int id);
[[nodiscard]] const VersionInfo* FindVersionInfo(int id);
[[nodiscard]] const char* FindBitmapPath(int id);
[[nodiscard]] const char* FindIconGroupPath(int id);
