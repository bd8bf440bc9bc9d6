#pragma once

// Framework-internal: drawing on RGB32 images row by row, without a painter.
// What these write is what QPainter writes for the same request; they exist
// because a painter costs thousands of instructions to set up, far more
// than a 16 x 16 tile takes to draw.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

// Whether an image holds 32-bit RGB pixels, one to a client pixel, as the
// functions below take them. The device pixels of a scaled desktop are left
// to QPainter, which maps client coordinates onto them.
[[nodiscard]] bool IsRowDrawable(const QImage& image);

// Sets the pixels of `area` (clipped to the image) to `colour`.
void FillRows(QImage& image, const QRegion& area, QRgb colour);

// Each pixel p of `destination` becomes p AND the pixel of `source` at
// p - destination.topLeft() + sourceTopLeft, alpha kept opaque, where that
// source pixel exists and p lies within the target and within `clip` (the
// whole target when there is none). Every other pixel keeps its value, as
// with QPainter's RasterOp_SourceAndDestination. `target` and `source`
// must be different images.
void AndRows(QImage& target, const QRect& destination, const QImage& source, QPoint sourceTopLeft,
             const QRegion* clip);

// Draws the polyline through `points` in `colour`, one pixel wide, and
// returns true, where QPainter's aliased one-pixel pen is known to set the
// same pixels: every point on the image, every segment horizontal, vertical
// or diagonal and at least three pixels long, and no pixel met twice but
// the one two segments share. There each segment's pixels are set from end
// to end, except where a line going down-right, or down, turns up, or up
// and left: the painter leaves that corner pixel out. Anywhere else it
// draws nothing and returns false, and the caller paints.
[[nodiscard]] bool DrawPolylineRows(QImage& image, const QPoint* points, int count, QRgb colour);
