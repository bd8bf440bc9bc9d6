#include "framework/destroyed_window_watch.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// How often a window waiting for a modal box to end looks again.
constexpr int kRetryMilliseconds = 10;

// Closes `window` once no modal box of another window is open, closing such
// boxes first: a handler of `window` may be waiting inside one, and the
// window must not go while it waits.
void CloseWhenFree(QPointer<QWidget> window) {
  if (window.isNull()) return;
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window) {
    modal->close();
    QTimer::singleShot(kRetryMilliseconds, [window] { CloseWhenFree(window); });
    return;
  }
  window->close();
}

QWidget* TopLevelWithWindow(std::uint32_t id) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // A window that Qt destroyed itself has no id any more.
    if (widget->internalWinId() != 0 && widget->internalWinId() == id) return widget;
  }
  return nullptr;
}

}  // namespace

bool CDestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The high bit marks events sent by another client.
  const std::uint8_t kind = event->response_type & 0x7F;
  if (kind == 0) {
    const auto* error = static_cast<const xcb_generic_error_t*>(message);
    return IsGone(error->resource_id);
  }
  if (kind != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  QWidget* widget = TopLevelWithWindow(destroyed->window);
  if (widget == nullptr || IsGone(destroyed->window)) return false;
  m_gone.push_back(destroyed->window);
  // Not from inside the event filter: closing runs the program's handlers.
  QTimer::singleShot(0, [window = QPointer<QWidget>(widget)] { CloseWhenFree(window); });
  return false;
}

bool CDestroyedWindowWatch::IsGone(std::uint32_t window) const {
  return std::find(m_gone.begin(), m_gone.end(), window) != m_gone.end();
}
