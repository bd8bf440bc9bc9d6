/*
 * Paints single-tile marks with the caller's painter, in picture pixels. The tint and the frame
 * take a tile's top-left corner, the end marker its centre.
 */
#include "render/layer_marks.h"

#include <QPen>
#include <QRect>

#include "pathfinder/map_geometry.h"
#include "render/layer_style.h"

namespace {

constexpr int kTile = kTileSize;

}  // namespace

void TintTile(QPainter& painter, QPoint topLeft, const QColor& tint) {
  painter.fillRect(QRect(topLeft, QSize(kTile, kTile)), tint);
}

void FrameTile(QPainter& painter, QPoint topLeft) {
  using namespace layer_style;
  // With 16-pixel tiles the frame is 12 pixels across, from pixel 2 to 13, around an inner square
  // from 4 to 11.
  const int side = kTile - 2 * kPropagatedInset;
  const QRect outer(topLeft + QPoint(kPropagatedInset, kPropagatedInset), QSize(side, side));
  const QRect inner = outer.adjusted(kPropagatedWidth, kPropagatedWidth, -kPropagatedWidth, -kPropagatedWidth);
  // Filled as four bands rather than stroked, so that the frame keeps its
  // width exactly, pixel for pixel.
  painter.fillRect(QRect(outer.topLeft(), QSize(side, kPropagatedWidth)), kPropagatedFrame);
  // QRect's bottom() and right() are the last pixels inside, hence the + 1 here and below.
  painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(side, kPropagatedWidth)), kPropagatedFrame);
  painter.fillRect(QRect(QPoint(outer.left(), inner.top()), QSize(kPropagatedWidth, inner.height())), kPropagatedFrame);
  painter.fillRect(QRect(QPoint(inner.right() + 1, inner.top()), QSize(kPropagatedWidth, inner.height())),
                   kPropagatedFrame);
}

void DrawEndMarker(QPainter& painter, QPoint centre, const QColor& fill) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(layer_style::kMarkerOutline, 1));
  painter.setBrush(fill);
  // The half pixel moves the centre from a pixel's corner to its middle; the save and restore keep
  // smoothing from reaching later drawing.
  painter.drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), layer_style::kMarkerRadius, layer_style::kMarkerRadius);
  painter.restore();
}
