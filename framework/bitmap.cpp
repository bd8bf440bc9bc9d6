#include "framework/bitmap.h"

#include "framework/bitmap_cache.h"
#include "framework/context_state.h"
#include "framework/resource_registry.h"

CBitmap::CBitmap() : m_pState(std::make_unique<BitmapState>()) {}

CBitmap::~CBitmap() {
  // A bitmap destroyed while selected leaves its context with the context's
  // first bitmap rather than with a dangling one.
  if (ContextState* context = m_pState->selectedInto) {
    context->selected = context->initial.get();
    if (context->selected != nullptr) BitmapAccess::State(*context->selected).selectedInto = context;
  }
}

int CBitmap::LoadBitmap(unsigned id) {
  const char* path = FindBitmapPath(static_cast<int>(id));
  if (path == nullptr) return 0;
  QImage loaded = CachedDisplayImage(path);
  if (loaded.isNull()) return 0;
  m_pState->image = std::move(loaded);
  return 1;
}

int CBitmap::DeleteObject() {
  if (m_pState->selectedInto != nullptr || m_pState->image.isNull()) return 0;
  m_pState->image = QImage();
  return 1;
}
