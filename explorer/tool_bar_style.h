#pragma once

#include <QProxyStyle>

// The tool bars at the top of the window as Fusion draws them, pixel for
// pixel, in a fraction of its time. Fusion edges a main window's tool bar
// with one-pixel lines of translucent colour, and Qt 6.4's raster engine
// blends such a line a few pixels at a time on its thread pool, waking
// threads for every piece: about a millisecond for a bar as wide as the
// window, at the first frame and whenever the bar repaints whole. Here the
// same lines are one-pixel rectangles, which it blends in one go. Anything
// else is Fusion's own.
class CToolBarStyle : public QProxyStyle {
 public:
  CToolBarStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};
