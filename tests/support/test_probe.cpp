/*
 * Lets tests reach the Qt widgets, pixels and quit request behind the framework's windows. The
 * window probes go through WindowAccess::Handle, mostly by way of ClientOf, and answer a missing
 * handle with null, an empty image or region, or no action. Images read out are deep copies, so
 * later drawing doesn't change what a test holds.
 */
#include "test_probe.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "framework/client_widget.h"
#include "framework/context_state.h"
#include "framework/message_loop.h"
#include "framework/window_handle.h"

namespace {

CClientWidget* ClientOf(const CWindow& window) {
  CWindowHandle* handle = WindowAccess::Handle(window);
  return handle != nullptr ? &handle->Client() : nullptr;
}

}  // namespace

namespace test_probe {

QWidget* FrameWidget(const CWindow& window) {
  CWindowHandle* handle = WindowAccess::Handle(window);
  return handle != nullptr ? &handle->Frame() : nullptr;
}

QWidget* ClientWidget(const CWindow& window) { return ClientOf(window); }

QImage Surface(const CWindow& window) {
  CClientWidget* client = ClientOf(window);
  return client != nullptr ? client->Surface().copy() : QImage();
}

void SetSurfacePixels(const CWindow& window, const QImage& pixels) {
  CClientWidget* client = ClientOf(window);
  if (client == nullptr) return;
  // Drawn into the surface rather than put in its place, so that the surface
  // keeps the layout the layer gave it.
  QPainter painter(&client->Surface());
  // Source mode replaces the pixels, alpha included; the default mode would blend translucent ones
  // with what is already there.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, pixels);
}

QImage BitmapPixels(CBitmap& bitmap) { return BitmapAccess::State(bitmap).image.copy(); }

void SetBitmapPixels(CBitmap& bitmap, const QImage& pixels) {
  BitmapAccess::State(bitmap).image = pixels.copy();
}

void Press(const CWindow& window, Point at, Qt::KeyboardModifiers modifiers) {
  CClientWidget* client = ClientOf(window);
  if (client == nullptr) return;
  const QPointF local(at.x, at.y);
  // Qt's buttons argument is the state after the event: left is down for the press, and nothing is
  // down for the release below. sendEvent runs the handlers before it returns, so a test can check
  // the result at once.
  QMouseEvent press(QEvent::MouseButtonPress, local, client->mapToGlobal(local), Qt::LeftButton,
                    Qt::LeftButton, modifiers);
  QApplication::sendEvent(client, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, client->mapToGlobal(local),
                      Qt::LeftButton, Qt::NoButton, modifiers);
  QApplication::sendEvent(client, &release);
}

void InvalidateRect(const CWindow& window, const QRect& rect, bool erase) {
  if (CClientWidget* client = ClientOf(window)) client->Invalidate(rect, erase);
}

QRegion InvalidRegion(const CWindow& window) {
  CClientWidget* client = ClientOf(window);
  return client != nullptr ? client->InvalidRegion() : QRegion();
}

std::optional<int> TakePendingQuit() { return message_loop::TakePendingQuit(); }

}  // namespace test_probe
