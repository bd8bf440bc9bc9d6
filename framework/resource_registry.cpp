#include "framework/resource_registry.h"

#include <utility>

namespace {

// Constant-initialised, so that a registration made while the program's
// globals are constructed finds it ready.
const ResourceSet* g_pRegistered = nullptr;

// The `field` of the resource under `id` in the registered set's list `of`;
// empty (a null pointer, an empty span) when there is none.
template <class Resource, class Value>
Value Find(std::span<const Resource> ResourceSet::*of, Value Resource::*field, int id) {
  if (g_pRegistered == nullptr) return {};
  for (const Resource& resource : g_pRegistered->*of)
    if (resource.id == id) return resource.*field;
  return {};
}

}  // namespace

CResourceRegistration::CResourceRegistration(const ResourceSet& set)
    : m_pPrevious(std::exchange(g_pRegistered, &set)) {}

CResourceRegistration::~CResourceRegistration() { g_pRegistered = m_pPrevious; }

std::span<const MenuItem> FindMenu(int id) { return Find(&ResourceSet::menus, &MenuResource::items, id); }

std::span<const AccelEntry> FindAccelerators(int id) {
  return Find(&ResourceSet::accelerators, &AcceleratorResource::entries, id);
}

const DialogTemplate* FindDialog(int id) { return Find(&ResourceSet::dialogs, &DialogResource::dialog, id); }

const char* FindString(int id) { return Find(&ResourceSet::strings, &StringResource::text, id); }

const VersionInfo* FindVersionInfo(int id) {
  return Find(&ResourceSet::versions, &VersionResource::info, id);
}

const char* FindBitmapPath(int id) { return Find(&ResourceSet::bitmaps, &FileResource::path, id); }

const char* FindIconGroupPath(int id) { return Find(&ResourceSet::iconGroups, &FileResource::path, id); }
