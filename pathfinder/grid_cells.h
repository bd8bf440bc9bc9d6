#pragma once

#include <cstdint>

#include "pathfinder/map_geometry.h"
#include "pathfinder/pathfinder.h"

// Grid cell indices of the bordered grid (PathNode::tile, the observer's
// cells) by tile column and row, for the code that names tiles by their two
// numbers; pathfinder/map_geometry.h holds the rest of the geometry.
[[nodiscard]] constexpr std::int32_t GridCellOfTile(std::int32_t column, std::int32_t row) {
  return CellOf({column, row});
}
[[nodiscard]] constexpr std::int32_t TileColumnOfCell(std::int32_t cell) { return TileOfCell(cell).column; }
[[nodiscard]] constexpr std::int32_t TileRowOfCell(std::int32_t cell) { return TileOfCell(cell).row; }

static_assert(kGridColumns == CPathfinder::kGridColumns && kGridCells == CPathfinder::kGridCells &&
              kMapTiles == CPathfinder::kMapCells && kTileSize == CPathfinder::kTileSize);
