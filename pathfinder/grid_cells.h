#pragma once

#include <cstdint>

#include "pathfinder/pathfinder.h"

// Grid cell indices of the bordered grid (PathNode::tile, the observer's
// cells) and the map tiles they hold. Map tile (column, row) sits one row
// and one column in from the grid's corner, inside the blocked border ring.
inline constexpr std::int32_t kGridCells = CPathfinder::kGridColumns * CPathfinder::kGridRows;
inline constexpr std::int32_t kNoCell = -1;  // a position that addresses no grid cell
// Map values from this one up block their tile, as in the window program.
inline constexpr std::int32_t kWalkThreshold = 1;

[[nodiscard]] constexpr std::int32_t GridCellOfTile(std::int32_t column, std::int32_t row) {
  return (row + 1) * CPathfinder::kGridColumns + column + 1;
}
[[nodiscard]] constexpr std::int32_t TileColumnOfCell(std::int32_t cell) {
  return cell % CPathfinder::kGridColumns - 1;
}
[[nodiscard]] constexpr std::int32_t TileRowOfCell(std::int32_t cell) {
  return cell / CPathfinder::kGridColumns - 1;
}
// Whether a grid cell holds a map tile rather than the border ring.
[[nodiscard]] constexpr bool IsMapCell(std::int32_t cell) {
  const std::int32_t column = TileColumnOfCell(cell);
  const std::int32_t row = TileRowOfCell(cell);
  return cell >= 0 && cell < kGridCells && column >= 0 && column < CPathfinder::kMapColumns && row >= 0 &&
         row < CPathfinder::kMapRows;
}
// The pixel centre of tile column or row `index`, as the path cursor gives it.
[[nodiscard]] constexpr std::int32_t TileCentre(std::int32_t index) {
  return index * CPathfinder::kTileSize + CPathfinder::kTileSize / 2;
}
