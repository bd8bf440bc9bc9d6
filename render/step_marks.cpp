/*
 * Paints the marks of a replay step as outlines centred on a tile, and picks the ring's colour.
 * Sizes and pen widths are multiplied by the zoom, so the marks keep their proportion to the tile.
 * Each paint function saves and restores the painter, which leaves the caller's pen, brush and
 * render hints as they were.
 */
#include "render/step_marks.h"

#include <QPen>
#include <QRectF>

#include "pathfinder/map_geometry.h"
#include "render/layer_style.h"

namespace {

double TileAt(double zoom) { return kTileSize * zoom; }

}  // namespace

void PaintExpandingFrame(QPainter& painter, QPointF centre, double zoom) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The outline runs one unit inside the tile's edge, so the 3-unit pen centred on it reaches half
  // a unit past the tile.
  const double side = TileAt(zoom) - 2.0 * zoom;
  const QRectF frame(centre - QPointF(side / 2, side / 2), QSizeF(side, side));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(layer_style::kExpandingEdge, 3.0 * zoom));
  painter.drawRect(frame);
  // The narrower pen on the same rectangle leaves 0.75 units of the edge colour on either side.
  painter.setPen(QPen(layer_style::kExpandingFill, 1.5 * zoom));
  painter.drawRect(frame);
  painter.restore();
}

void PaintStepRing(QPainter& painter, QPointF centre, std::optional<QPointF> parent, const QColor& colour,
                   double zoom) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 2.0 * zoom));
  painter.setBrush(Qt::NoBrush);
  if (parent) painter.drawLine(centre, *parent);
  const double radius = TileAt(zoom) * 0.3;
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

void PaintPushedDownRing(QPainter& painter, QPointF centre, double zoom) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(layer_style::kPushedDown, 1.5 * zoom, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // Wider than the step ring's 0.3, so both rings can show on one tile.
  const double radius = TileAt(zoom) * 0.42;
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

QColor StepRingColour(SearchStep step) {
  switch (step) {
    case SearchStep::kOpened:
      return layer_style::kOpened;
    case SearchStep::kImprovedOpen:
    case SearchStep::kImprovedClosed:
      return layer_style::kImproved;
    case SearchStep::kPropagated:
      return layer_style::kPropagated;
    case SearchStep::kExpanded:
      break;
  }
  return layer_style::kExpandingFill;
}
