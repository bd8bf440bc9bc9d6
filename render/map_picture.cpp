#include "render/map_picture.h"

#include <QPen>
#include <QPoint>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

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
  // Each caller must match this save with a restore once its tiles are drawn.
  painter.save();
  PrepareDefaults(painter);
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
}

// Tile values count whole tiles along the strip: value 3 is cut from x = 48 to 63.
void DrawTile(QPainter& painter, const QImage& strip, QPoint at, std::int32_t value) {
  constexpr int s = kTileSize;
  painter.drawImage(QRect(at, QSize(s, s)), strip, QRect(value * s, 0, s, s));
}

// A tile ANDed onto white is the tile's own pixels, and the tiles cover the
// picture: their rows are copied, a fraction of what a painter's AND of each
// tile costs. False, with nothing written, where a value has no whole tile
// in the strip; the painter then draws what it draws of such tiles.
bool CopyTiles(QImage& picture, TileMapView map) {
  const QImage& strip = TileStrip();
  constexpr int s = kTileSize;
  const auto whole = [&](std::int32_t value) { return value >= 0 && (value + 1) * s <= strip.width(); };
  if (strip.format() != QImage::Format_RGB32 || strip.height() < s || !std::all_of(map.begin(), map.end(), whole)) {
    return false;
  }
  constexpr std::size_t kRowBytes = s * sizeof(QRgb);
  std::size_t i = 0;
  for (int row = 0; row < kMapRows; ++row) {
    for (int column = 0; column < kMapColumns; ++column, ++i) {
      for (int y = 0; y < s; ++y) {
        std::memcpy(reinterpret_cast<QRgb*>(picture.scanLine(row * s + y)) + column * s,
                    reinterpret_cast<const QRgb*>(strip.constScanLine(y)) + map[i] * s, kRowBytes);
      }
    }
  }
  return true;
}

}  // namespace

QImage RenderMap(TileMapView map) {
  QImage picture(kPictureWidth, kMapPictureHeight, QImage::Format_RGB32);
  if (CopyTiles(picture, map)) return picture;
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
  // Runs along with the loops, as the map is stored row by row.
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
  // Leaves before BeginTiles, so no save is left without its restore.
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
