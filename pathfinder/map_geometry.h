#pragma once

// The map's geometry and its two ways of naming a square, shared by the
// search, the pictures and every program. A tile is a square of the
// 40 x 30 map, named by column and row (or by its map index, row-major, as
// the map file and the map values hold it). A cell is an index into the
// search's grid, which is the map with a ring of blocked cells around it.
//
// The search's own names keep the word "tile" where they mean a cell:
// `PathNode::tile`, the grid's tiles (`CWalkabilityGrid::Tiles`, one value
// per cell) and `TileIndex` (the cell under a pixel) all hold or give grid
// cell indices, never map indices. Everything else says "cell" for those.
// Standard C++ only.

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::int32_t kTileSize = 16;  // pixels a side
inline constexpr std::int32_t kMapColumns = 40;
inline constexpr std::int32_t kMapRows = 30;
inline constexpr std::int32_t kMapTiles = kMapColumns * kMapRows;
inline constexpr std::int32_t kMapWidth = kMapColumns * kTileSize;  // pixels
inline constexpr std::int32_t kMapHeight = kMapRows * kTileSize;

// The bordered grid: one more cell at either end of each row and column.
inline constexpr std::int32_t kGridColumns = kMapColumns + 2;
inline constexpr std::int32_t kGridRows = kMapRows + 2;
inline constexpr std::int32_t kGridCells = kGridColumns * kGridRows;
inline constexpr std::int32_t kNoCell = -1;  // a position that addresses no cell

// One value per tile, row-major: what a map file holds and what the search's
// grid is built from.
using MapValues = std::array<std::int32_t, kMapTiles>;

// Map values from this one up block their tile; 0 is floor.
inline constexpr std::int32_t kWalkThreshold = 1;
[[nodiscard]] constexpr bool IsFloor(std::int32_t value) { return value < kWalkThreshold; }

// A tile by column and row; may lie off the map.
struct MapTile {
  std::int32_t column = 0;
  std::int32_t row = 0;
  friend constexpr bool operator==(MapTile, MapTile) = default;
};

// A client pixel, x to the right and y downward.
struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend constexpr bool operator==(PixelPoint, PixelPoint) = default;
};

[[nodiscard]] constexpr bool IsOnMap(MapTile tile) {
  return tile.column >= 0 && tile.column < kMapColumns && tile.row >= 0 && tile.row < kMapRows;
}
// Where a tile's value stands in the map values; the tile must be on the map.
[[nodiscard]] constexpr std::size_t MapIndexOf(MapTile tile) {
  return static_cast<std::size_t>(tile.row * kMapColumns + tile.column);
}
[[nodiscard]] constexpr MapTile TileAtMapIndex(std::size_t index) {
  return {static_cast<std::int32_t>(index) % kMapColumns, static_cast<std::int32_t>(index) / kMapColumns};
}

// A tile's cell sits one row and one column in from the grid's corner.
[[nodiscard]] constexpr std::int32_t CellOf(MapTile tile) { return (tile.row + 1) * kGridColumns + tile.column + 1; }
[[nodiscard]] constexpr MapTile TileOfCell(std::int32_t cell) {
  return {cell % kGridColumns - 1, cell / kGridColumns - 1};
}
// Whether a cell holds a tile of the map rather than the border ring.
[[nodiscard]] constexpr bool IsMapCell(std::int32_t cell) {
  return cell >= 0 && cell < kGridCells && IsOnMap(TileOfCell(cell));
}

// The grid cell under a client pixel: the map's tiles and the border ring
// around them, by a division that rounds toward minus infinity, so x = -8
// falls on the border; kNoCell farther out.
[[nodiscard]] constexpr std::int32_t CellAtPixel(PixelPoint pixel) {
  const auto gridIndex = [](std::int32_t v) { return (v < 0 ? (v + 1) / kTileSize - 1 : v / kTileSize) + 1; };
  const std::int32_t column = gridIndex(pixel.x);
  const std::int32_t row = gridIndex(pixel.y);
  if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return kNoCell;
  return row * kGridColumns + column;
}

// The pixel centre of tile column or row `index`, as the path cursor gives it.
[[nodiscard]] constexpr std::int32_t TileCentre(std::int32_t index) { return index * kTileSize + kTileSize / 2; }
[[nodiscard]] constexpr PixelPoint CentreOf(MapTile tile) { return {TileCentre(tile.column), TileCentre(tile.row)}; }
// The pixel centre of a map cell's tile: where a press asks for that cell,
// and what the path cursor yields for it.
[[nodiscard]] constexpr PixelPoint CentreOfCell(std::int32_t cell) { return CentreOf(TileOfCell(cell)); }
// Where a path request moves a pressed pixel coordinate: the centre of its
// tile by a division that truncates toward zero, so -15 to 15 all give 8.
[[nodiscard]] constexpr std::int32_t SnapToCentre(std::int32_t v) { return (v / kTileSize) * kTileSize + kTileSize / 2; }

// Which of a search's lists holds a cell's node, if any.
enum class NodeList : std::uint8_t { kNone, kOpen, kClosed };

// One of the eight moves, in tiles.
struct NeighbourStep {
  std::int32_t columns;
  std::int32_t rows;
  [[nodiscard]] constexpr std::int32_t CellOffset() const { return rows * kGridColumns + columns; }
};
// The order in which a search tries the neighbours of a tile, which decides
// among equally good paths: up-left, up, up-right, right, down-right, down,
// down-left, left. A diagonal move needs no free tile beside it.
inline constexpr NeighbourStep kNeighbourOrder[] = {
    {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0},
};
inline constexpr std::size_t kNeighbourCount = sizeof kNeighbourOrder / sizeof kNeighbourOrder[0];
