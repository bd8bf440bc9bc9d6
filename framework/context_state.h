#pragma once

// Framework-internal: what bitmaps and device contexts hold on Qt.

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <memory>
#include <optional>

#include "framework/bitmap.h"
#include "framework/client_widget.h"

struct ContextState;

struct BitmapState {
  QImage image;                         // null when empty
  ContextState* selectedInto = nullptr;  // the memory context holding it
};

struct BitmapAccess {
  [[nodiscard]] static BitmapState& State(CBitmap& bitmap) { return *bitmap.m_pState; }
};

// A drawing context: either a window's client area (its surface, clipped
// for a paint request) or a memory context with a selected bitmap.
struct ContextState {
  // Window contexts. Only a paint request's context has a clip; what it
  // drew is shown once, when the request ends.
  QPointer<CClientWidget> window;
  std::optional<QRegion> clip;
  QRect drew;
  // Memory contexts: the bitmap selected, or the context's own 1 x 1 bitmap
  // that a new memory context starts with.
  bool isMemory = false;
  CBitmap* selected = nullptr;
  std::unique_ptr<CBitmap> initial;

  // The pixels drawn on or read from; null when there are none.
  [[nodiscard]] QImage* Pixels();
};
