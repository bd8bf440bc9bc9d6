#pragma once

// Framework-internal: what a window object holds while its window exists.

#include <QPointer>
#include <memory>

#include "framework/frame_widget.h"
#include "framework/window.h"

class CClientWidget;

class CWindowHandle {
 public:
  explicit CWindowHandle(CWindow& owner);
  // Detaches the widgets from the window object and deletes them once
  // control is back in the event loop, since this can run inside one of
  // their own event handlers.
  ~CWindowHandle();
  CWindowHandle(const CWindowHandle&) = delete;
  CWindowHandle& operator=(const CWindowHandle&) = delete;

  [[nodiscard]] CFrameWidget& Frame() { return *m_pFrame; }
  [[nodiscard]] CClientWidget& Client() { return m_pFrame->Client(); }

 private:
  QPointer<CFrameWidget> m_pFrame;
};

// Framework code that works on a window's widgets reaches them through here.
struct WindowAccess {
  [[nodiscard]] static CWindowHandle* Handle(const CWindow& window) {
    return window.m_pHandle.get();
  }
  static void Attach(CWindow& window, std::unique_ptr<CWindowHandle> handle) {
    window.m_pHandle = std::move(handle);
  }
};
