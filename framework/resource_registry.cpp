#include "framework/resource_registry.h"

#include <utility>

namespace {

// Constant-initialised, so that a registration made while the program's
// globals are constructed finds it ready.
const ResourceSet* g_pRegistered = nullptr;

// The resource under `id` in the registered set's list `of`, or null.
template <class Resource>
const Resource* Find(std::span<const Resource> ResourceSet::*of, int id) {
  if (g_pRegistered == nullptr) return nullptr;
  for (const Resource& resource : g_pRegistered->*of)
    if (resource.id == id) return &resource;
  return nullptr;
}

}  // namespace

CResourceRegistration::CResourceRegistration(const ResourceSet& set)
    : m_pPrevious(std::exchange(g_pRegistered, &set)) {}

CResourceRegistration::~CResourceRegistration() { g_pRegistered = m_pPrevious; }

std::span<const MenuItem> FindMenu(int id) {
  const MenuResource* menu = Find(&ResourceSet::menus, id);
  return menu != nullptr ? menu->items : std::span<const MenuItem>();
}

std::span<const AccelEntry> FindAccelerators(int id) {
  const AcceleratorResource* table = Find(&ResourceSet::accelerators, id);
  return table != nullptr ? table->entries : std::span<const AccelEntry>();
}

const DialogTemplate* FindDialog(int id) {
  const DialogResource* dialog = Find(&ResourceSet::dialogs, id);
  return dialog != nullptr ? dialog->dialog : nullptr;
}

const char* FindString(int id) {
  const StringResource* string = Find(&ResourceSet::strings, id);
  return string != nullptr ? string->text : nullptr;
}

const VersionInfo* FindVersionInfo(int id) {
  const VersionResource* version = Find(&ResourceSet::versions, id);
  return version != nullptr ? version->info : nullptr;
}

const char* FindBitmapPath(int id) {
  const FileResource* bitmap = Find(&ResourceSet::bitmaps, id);
  return bitmap != nullptr ? bitmap->path : nullptr;
}

const char* FindIconGroupPath(int id) {
  const FileResource* icon = Find(&ResourceSet::iconGroups, id);
  return icon != nullptr ? icon->path : nullptr;
}
