#include "explorer/view/overlay_painting.h"

#include <algorithm>

#include "render/layer_marks.h"
#include "render/layer_style.h"
#include "pathfinder/map_geometry.h"

namespace {

double TileAt(double zoom) { return kTileSize * zoom; }

}  // namespace

void PaintMarkerAt(QPainter& painter, Marker marker, QPointF centre, double zoom) {
  PaintEndMark(painter, marker == Marker::kStart ? EndMark::kStart : EndMark::kDestination, centre, zoom);
}

void PaintExpandingFrame(QPainter& painter, QPointF centre, double zoom) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = TileAt(zoom) - 2.0 * zoom;
  const QRectF frame(centre - QPointF(side / 2, side / 2), QSizeF(side, side));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(layer_style::kExpandingEdge, 3.0 * zoom));
  painter.drawRect(frame);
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
  const double radius = TileAt(zoom) * 0.42;
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

QPen RoutePen(double zoom) { return QPen(layer_style::kRoute, std::max(1.0, zoom), Qt::DashLine); }

QPen ShortestPen(double zoom) {
  return QPen(layer_style::kShortest, 2.0 * zoom, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen PathPen(double zoom) {
  return QPen(layer_style::kPath, std::max(1.0, zoom), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
