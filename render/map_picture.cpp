#include "render/map_picture.h"

#include <QPen>
#include <QPoint>
#include <QVarLengthArray>

#include "render/layer_style.h"
#include "render/tile_strip.h"

namespace {

// The window system's defaults: no smoothing, so that pixels combine
// exactly and lines stay one pixel wide.
void PrepareDefaults(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// ANDs each tile onto the destination, as the window's copies with SRCAND do.
void BeginTiles(QPainter& painter) {
  painter.save();
  PrepareDefaults(painter);
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
}

void DrawTile(QPainter& painter, const QImage& strip, QPoint at, std::int32_t value) {
  constexpr int s = kTileSize;
  painter.drawImage(QRect(at, QSize(s, s)), strip, QRect(value * s, 0, s, s));
}

}  // namespace

QImage RenderMap(TileMapView map) {
  QImage picture(kPictureWidth, kMapPictureHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  PaintTiles(painter, map);
  return picture;
}

void PaintTiles(QPainter& painter, TileMapView map) {
  const QImage& strip = TileStrip();
  if (strip.isNull()) {
    return;  // as the window, which paints nothing without its strip
  }
  BeginTiles(painter);
  constexpr int s = kTileSize;
  std::size_t i = 0;
  for (int row = 0; row < kMapRows; ++row) {
    for (int column = 0; column < kMapColumns; ++column) {
      DrawTile(painter, strip, QPoint(column * s, row * s), map[i]);
      ++i;
    }
  }
  painter.restore();
}

void PaintTile(QPainter& painter, QPoint at, std::int32_t value) {
  const QImage& strip = TileStrip();
  if (strip.isNull()) {
    return;
  }
  BeginTiles(painter);
  DrawTile(painter, strip, at, value);
  painter.restore();
}

void DrawPath(QImage& picture, std::span<const PathPoint> path) {
  if (path.size() < 2) {
    return;
  }
  QVarLengthArray<QPoint, kMapColumns> line;
  line.reserve(static_cast<qsizetype>(path.size()));
  for (const PathPoint& point : path) {
    line.append(QPoint(point.x, point.y));
  }
  QPainter painter(&picture);
  PrepareDefaults(painter);
  painter.setPen(QPen(layer_style::kPath, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPolyline(line.constData(), static_cast<int>(line.size()));
}
