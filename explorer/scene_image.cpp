/*
 * Paints the whole scene anew on a copy, so the caller's map image stays unchanged. That image is
 * required, while search and path may be null. The path is drawn last and lies over the tints and
 * frames.
 */
#include "scene_image.h"

#include <QPainter>

#include "render/layer_style.h"
#include "render/search_picture.h"
#include "search_state.h"

QImage SceneImage(const SceneContent& content) {
  QImage image = content.tiles->copy();
  if (content.search != nullptr) {
    QPainter painter(&image);
    for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
      if (!IsMapCell(cell)) continue;
      const NodeRecord& node = content.search->Node(cell);
      const QPoint topLeft(TileOfCell(cell).column * kTileSize, TileOfCell(cell).row * kTileSize);
      if (node.list != NodeList::kNone) {
        TintTile(painter, topLeft, node.list == NodeList::kClosed ? layer_style::kClosedTint : layer_style::kOpenTint);
      }
      if (node.propagated) FrameTile(painter, topLeft);
    }
  }
  if (content.path != nullptr) DrawPath(image, *content.path);
  return image;
}
