/*
 * Gives the overlay lines pens whose width follows the zoom and hands markers to the shared end
 * mark painter.
 */
#include "explorer/view/overlay_painting.h"

#include <algorithm>

#include "render/layer_marks.h"
#include "render/layer_style.h"

void PaintMarkerAt(QPainter& painter, Marker marker, QPointF centre, double zoom) {
  PaintEndMark(painter, marker == Marker::kStart ? EndMark::kStart : EndMark::kDestination, centre, zoom);
}

// At least one pixel wide: zoom 0.5 still gives 1, zoom 3 gives 3.
QPen RoutePen(double zoom) { return QPen(layer_style::kRoute, std::max(1.0, zoom), Qt::DashLine); }

// Twice the zoom, so 1 wide at zoom 0.5.
QPen ShortestPen(double zoom) {
  return QPen(layer_style::kShortest, 2.0 * zoom, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen PathPen(double zoom) {
  return QPen(layer_style::kPath, std::max(1.0, zoom), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
