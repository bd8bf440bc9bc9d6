#pragma once

// The maps the tests are written with, as plain values: the map's size in
// cells and pixels, cells by column and row, their pixel centres, and the
// cell that a press lands in. Standard C++ only, so that the fuzz targets
// build it as well as every test; the tests that look at pixels take it in
// Qt's types from test_map_qt.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "pathfinder/grid_cells.h"
#include "pathfinder/pathfinder.h"

namespace test_map {

inline constexpr int kColumns = CPathfinder::kMapColumns;
inline constexpr int kRows = CPathfinder::kMapRows;
inline constexpr int kTile = CPathfinder::kTileSize;
inline constexpr int kMapWidth = kColumns * kTile;
inline constexpr int kMapHeight = kRows * kTile;

// One value per cell, row by row: what a map file holds and what the
// pathfinder is built from.
using MapValues = std::array<std::int32_t, CPathfinder::kMapCells>;

// A cell of the map by column and row.
struct Cell {
  int column;
  int row;
  friend constexpr bool operator==(Cell, Cell) = default;
};

// A client pixel.
struct Pixel {
  std::int32_t x;
  std::int32_t y;
  friend constexpr bool operator==(Pixel, Pixel) = default;
};

[[nodiscard]] constexpr bool IsOnMap(Cell cell) {
  return cell.column >= 0 && cell.column < kColumns && cell.row >= 0 && cell.row < kRows;
}

// Where a cell's value stands in MapValues; the cell must lie on the map.
[[nodiscard]] constexpr std::size_t IndexOf(Cell cell) {
  return static_cast<std::size_t>(cell.row * kColumns + cell.column);
}

[[nodiscard]] constexpr std::int32_t ValueAt(const MapValues& values, Cell cell) { return values[IndexOf(cell)]; }

// Floor is what a path may cross: the values below the threshold that the
// tests build their pathfinders with, negative ones included.
[[nodiscard]] constexpr bool IsFloor(std::int32_t value) { return value < kWalkThreshold; }

// A cell's pixel centre: where a press in it snaps to and where the path's
// line runs through.
[[nodiscard]] constexpr Pixel CentreOf(Cell cell) {
  return {cell.column * kTile + kTile / 2, cell.row * kTile + kTile / 2};
}

// The cell whose centre is exactly (x, y); nothing for any other pixel.
[[nodiscard]] std::optional<Cell> CellOfCentre(std::int32_t x, std::int32_t y);

// The cell that a press at (x, y) snaps to: each coordinate goes to the
// centre of its tile by a division that truncates toward zero, so that a
// press at -15 still lands in the first cell. Nothing when the snapped
// press lies beside the map or farther out.
[[nodiscard]] std::optional<Cell> CellOfPress(std::int32_t x, std::int32_t y);

// An open map with the given cells set to `value`.
[[nodiscard]] MapValues OpenMap(const std::vector<Cell>& blocked = {}, std::int32_t value = 1);

}  // namespace test_map
