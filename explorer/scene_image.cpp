// TEMPORARY: stands in for render/ until it is merged.
#include "scene_image.h"

#include <QPainter>

#include "search_state.h"

namespace {

constexpr int kTile = CPathfinder::kTileSize;

const QImage& Strip() {
  static const QImage strip = QImage(QStringLiteral(":/res/tiles.bmp")).convertToFormat(QImage::Format_RGB32);
  return strip;
}

}  // namespace

QImage TileImage(std::int32_t value) { return Strip().copy(value * kTile, 0, kTile, kTile); }

QImage SceneImage(const SceneContent& content) {
  QImage image(CPathfinder::kMapColumns * kTile, CPathfinder::kMapRows * kTile, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  for (int row = 0; row < CPathfinder::kMapRows; ++row) {
    for (int column = 0; column < CPathfinder::kMapColumns; ++column) {
      painter.drawImage(column * kTile, row * kTile, Strip(), (*content.values)[IndexOf({column, row})] * kTile, 0,
                        kTile, kTile);
    }
  }
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (content.search != nullptr) {
    for (std::int32_t tile = 0; tile < CPathfinder::kGridColumns * CPathfinder::kGridRows; ++tile) {
      const NodeRecord& node = content.search->Node(tile);
      if (node.list == NodeList::kNone) continue;
      const MapCell cell = MapCellOfGrid(tile);
      painter.fillRect(cell.column * kTile, cell.row * kTile, kTile, kTile,
                       node.list == NodeList::kOpen ? QColor(255, 200, 0, 120) : QColor(40, 90, 220, 110));
    }
  }
  if (content.path != nullptr && !content.path->empty()) {
    painter.setPen(Qt::black);
    painter.drawPolyline(content.path->data(), static_cast<int>(content.path->size()));
  }
  return image;
}
