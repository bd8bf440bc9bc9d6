#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

#include "map_tiles.h"

class CSearchState;

// What the map view shows at 1x: the map, the search's lists and the path.
struct SceneContent {
  const MapTiles* values = nullptr;
  const std::vector<QPoint>* path = nullptr;  // tile centres; may be empty
  const CSearchState* search = nullptr;       // null: no search layers
};

// The 640 x 480 picture of the scene.
[[nodiscard]] QImage SceneImage(const SceneContent& content);

// Tile `value` of the tile strip, 16 x 16 pixels.
[[nodiscard]] QImage TileImage(std::int32_t value);
