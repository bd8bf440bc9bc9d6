#include "explorer/view/overlay_painting.h"

#include <QCoreApplication>
#include <algorithm>

#include "explorer/view/overlay_style.h"
#include "pathfinder/map_geometry.h"

namespace {

double TileAt(double zoom) { return kTileSize * zoom; }

}  // namespace

void PaintMarkerAt(QPainter& painter, Marker marker, QPointF centre, double zoom) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double tile = TileAt(zoom);
  const double pen = 1.5 * zoom;
  painter.setPen(QPen(overlay_style::kMarkerEdge, pen));
  const bool start = marker == Marker::kStart;
  painter.setBrush(start ? overlay_style::kStartFill : overlay_style::kDestinationFill);
  const double reach = tile / 2 - pen / 2 - 0.5;
  if (start) {
    painter.drawEllipse(centre, reach * 0.9, reach * 0.9);
  } else {
    // A diamond, so that the two markers differ by more than their colour.
    const QPointF corners[] = {centre + QPointF(0, -reach), centre + QPointF(reach, 0), centre + QPointF(0, reach),
                               centre + QPointF(-reach, 0)};
    painter.drawPolygon(corners, 4);
  }
  if (zoom >= 2) {
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(tile * 0.45));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(centre - QPointF(tile / 2, tile / 2), QSizeF(tile, tile)), Qt::AlignCenter,
                     start ? QCoreApplication::translate("Marker", "S") : QCoreApplication::translate("Marker", "D"));
  }
  painter.restore();
}

QPen RoutePen(double zoom) { return QPen(overlay_style::kRoute, std::max(1.0, zoom), Qt::DashLine); }

QPen ShortestPen(double zoom) {
  return QPen(overlay_style::kShortest, 2.0 * zoom, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen PathPen(double zoom) {
  return QPen(overlay_style::kPath, std::max(1.0, zoom), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
