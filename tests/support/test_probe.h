#pragma once

// What tests of the window layer and the program may observe and do that
// the program itself never needs: the widgets and pixels behind a window, and
// presses and invalidations delivered as the window system delivers them.
// The default handling and the frame's deletion are watched through the
// recording replacement (recording_window_defaults.h).

#include <QImage>
#include <QRect>
#include <QWidget>
#include <optional>

#include "framework/message.h"

class CBitmap;
class CWindow;

namespace test_probe {

// The top-level widget of a window (the frame, with its menu bar), and the
// client area below the menu bar. Null once the window is destroyed.
[[nodiscard]] QWidget* FrameWidget(const CWindow& window);
[[nodiscard]] QWidget* ClientWidget(const CWindow& window);

// A copy of the window's pixels, client coordinates.
[[nodiscard]] QImage Surface(const CWindow& window);

// Overwrites the window's pixels with `pixels`, from the top left.
void SetSurfacePixels(const CWindow& window, const QImage& pixels);

// A copy of a bitmap's pixels; null while it holds none. Setting them gives
// a test a source of known pixels.
[[nodiscard]] QImage BitmapPixels(CBitmap& bitmap);
void SetBitmapPixels(CBitmap& bitmap, const QImage& pixels);

// A left press at a client point, delivered as the window system delivers
// one: through the widget, so that disabled or blocked windows ignore it.
void Press(const CWindow& window, Point at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Invalidates part of the client area, as an uncovered window part would be.
void InvalidateRect(const CWindow& window, const QRect& rect, bool erase);
// The invalid region, and whether a paint request is still to come.
[[nodiscard]] QRegion InvalidRegion(const CWindow& window);

// A quit request that no loop has taken yet, taking it away.
[[nodiscard]] std::optional<int> TakePendingQuit();

}  // namespace test_probe
