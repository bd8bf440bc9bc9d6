/*
 * Draws the marks that a search leaves on a tile and the two ends of a request. MarkTile combines
 * the tints of TintSides with the frame of FrameTile; these work in whole pixels from the tile's
 * top-left corner. PaintEndMark works from a centre and a zoom instead, and TileCentreAt turns a
 * corner into that centre for pictures at 1x. Colours and frame widths come from layer_style.
 */
#include "render/layer_marks.h"

#include <QCoreApplication>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <array>

#include "pathfinder/map_geometry.h"
#include "render/layer_style.h"

namespace {

constexpr int kTile = kTileSize;
// The markers' edge, in map pixels; the disc's share of the room the
// diamond fills, so that both look the same size; the letters' size, as a
// share of the tile, and the zoom from which they are legible.
constexpr double kEndMarkEdge = 1.5;
constexpr double kStartDiscShare = 0.9;
constexpr double kLetterShare = 0.45;
constexpr double kLetteredFrom = 2;

}  // namespace

void TintTile(QPainter& painter, QPoint topLeft, const QColor& tint) {
  painter.fillRect(QRect(topLeft, QSize(kTile, kTile)), tint);
}

void TintSides(QPainter& painter, QPoint topLeft, NodeList destinationSide, NodeList startSide) {
  using namespace layer_style;
  // Gives the open tint for kNone as well, so the kNone cases below have to be settled before both
  // colours are used.
  const auto tint = [](NodeList list, const QColor& closed, const QColor& open) {
    return list == NodeList::kClosed ? closed : open;
  };
  const QColor left = tint(destinationSide, kClosedTint, kOpenTint);
  const QColor right = tint(startSide, kStartSideClosedTint, kStartSideOpenTint);
  if (startSide == NodeList::kNone) {
    if (destinationSide != NodeList::kNone) TintTile(painter, topLeft, left);
    return;
  }
  if (destinationSide == NodeList::kNone) {
    TintTile(painter, topLeft, right);
    return;
  }
  constexpr int kHalf = kTile / 2;
  painter.fillRect(QRect(topLeft, QSize(kHalf, kTile)), left);
  // Takes kTile - kHalf rather than kHalf, so that the two halves cover the tile even if its size
  // were odd.
  painter.fillRect(QRect(topLeft + QPoint(kHalf, 0), QSize(kTile - kHalf, kTile)), right);
}

// The frame comes last: it is opaque and would be discoloured by a tint laid over it.
void MarkTile(QPainter& painter, QPoint topLeft, NodeList destinationSide, NodeList startSide, bool propagated) {
  TintSides(painter, topLeft, destinationSide, startSide);
  if (propagated) FrameTile(painter, topLeft);
}

void FrameTile(QPainter& painter, QPoint topLeft) {
  using namespace layer_style;
  // 16 - 2 * 2 = 12 pixels outside, and 12 - 2 * 2 = 8 inside the frame.
  const int side = kTile - 2 * kPropagatedInset;
  const QRect outer(topLeft + QPoint(kPropagatedInset, kPropagatedInset), QSize(side, side));
  const QRect inner = outer.adjusted(kPropagatedWidth, kPropagatedWidth, -kPropagatedWidth, -kPropagatedWidth);
  // Filled as four bands rather than stroked, so that the frame keeps its
  // width exactly, pixel for pixel.
  painter.fillRect(QRect(outer.topLeft(), QSize(side, kPropagatedWidth)), kPropagatedFrame);
  // QRect's bottom() is the last row inside the rectangle, so the band starts one below it;
  // right() below works the same way.
  painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(side, kPropagatedWidth)), kPropagatedFrame);
  // The side bands are only as high as the inner rectangle, so no corner is painted twice.
  painter.fillRect(QRect(QPoint(outer.left(), inner.top()), QSize(kPropagatedWidth, inner.height())), kPropagatedFrame);
  painter.fillRect(QRect(QPoint(inner.right() + 1, inner.top()), QSize(kPropagatedWidth, inner.height())),
                   kPropagatedFrame);
}

// Pen, brush, font and smoothing are changed between save and restore, so the caller's painter
// comes back as it was.
void PaintEndMark(QPainter& painter, EndMark mark, QPointF centre, double zoom) {
  using namespace layer_style;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double tile = kTile * zoom;
  const double pen = kEndMarkEdge * zoom;
  painter.setPen(QPen(kMarkerEdge, pen));
  const bool start = mark == EndMark::kStart;
  painter.setBrush(start ? kStartFill : kDestinationFill);
  // As far from the centre as the edge may reach and stay inside the tile.
  const double reach = tile / 2 - pen / 2 - 0.5;
  if (start) {
    // At 1x the reach is 8 - 0.75 - 0.5 = 6.75, and the disc's radius 6.75 * 0.9 = 6.075.
    painter.drawEllipse(centre, reach * kStartDiscShare, reach * kStartDiscShare);
  } else {
    const std::array<QPointF, 4> corners = {centre + QPointF(0, -reach), centre + QPointF(reach, 0),
                                            centre + QPointF(0, reach), centre + QPointF(-reach, 0)};
    painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
  }
  if (zoom >= kLetteredFrom) {
    QFont font = painter.font();
    // At 2x this is 32 * 0.45 = 14.4, cut to 14 pixels. The letter is drawn with the pen still set
    // for the edge, hence in the same white.
    font.setPixelSize(static_cast<int>(tile * kLetterShare));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(centre - QPointF(tile / 2, tile / 2), QSizeF(tile, tile)), Qt::AlignCenter,
                     start ? QCoreApplication::translate("Marker", "S") : QCoreApplication::translate("Marker", "D"));
  }
  painter.restore();
}

// Dividing by 2.0 keeps the centre exact for any tile size; corner (32, 16) gives (40, 24).
QPointF TileCentreAt(QPoint topLeft) { return QPointF(topLeft) + QPointF(kTile / 2.0, kTile / 2.0); }
