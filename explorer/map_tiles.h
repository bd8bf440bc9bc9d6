#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "pathfinder/map_geometry.h"

// The tile map as the explorer edits it: one tile value from 0 to 9 per
// cell, row-major, the layout the pathfinder is built from.
using MapTiles = MapValues;

inline constexpr std::int32_t kFloorTile = 0;
inline constexpr std::int32_t kTileKinds = 10;

// A cell of the map by column and row; may lie outside the map.
struct MapCell {
  int column = 0;
  int row = 0;
  friend constexpr bool operator==(MapCell, MapCell) = default;
};

[[nodiscard]] constexpr bool IsOnMap(MapCell cell) {
  return cell.column >= 0 && cell.column < kMapColumns && cell.row >= 0 &&
         cell.row < kMapRows;
}

// Index into MapTiles; the cell must lie on the map.
[[nodiscard]] constexpr std::size_t IndexOf(MapCell cell) {
  return static_cast<std::size_t>(cell.row * kMapColumns + cell.column);
}

// The pathfinder's grid cell index: the map sits inside a one-cell border.
[[nodiscard]] constexpr std::int32_t GridCellOf(MapCell cell) { return CellOf({cell.column, cell.row}); }

[[nodiscard]] constexpr MapCell MapCellOfGrid(std::int32_t gridCell) {
  return {TileOfCell(gridCell).column, TileOfCell(gridCell).row};
}

[[nodiscard]] constexpr bool IsWall(std::int32_t value) { return value >= kWalkThreshold; }
