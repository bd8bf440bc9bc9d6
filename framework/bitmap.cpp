#include "framework/bitmap.h"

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
  QImage loaded(QString::fromLatin1(path));
  if (loaded.isNull()) return 0;
  // The display's format: what the client surface holds.
  m_pState->image = loaded.convertToFormat(QImage::Format_RGB32);
  return 1;
}

int CBitmap::DeleteObject() {
  if (m_pState->selectedInto != nullptr || m_pState->image.isNull()) return 0;
  m_pState->image = QImage();
  return 1;
}
