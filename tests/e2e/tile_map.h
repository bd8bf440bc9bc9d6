#pragma once

// Maps as the tests write them, and how a person sees them on the screen:
// the colour of every pixel of a painted map, worked out from the tile
// colours alone.

#include <QImage>
#include <QPoint>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pathfinder/pathfinder.h"

namespace e2e {

inline constexpr int kColumns = CPathfinder::kMapColumns;
inline constexpr int kRows = CPathfinder::kMapRows;
inline constexpr int kTile = CPathfinder::kTileSize;
inline constexpr int kMapWidth = kColumns * kTile;   // 640
inline constexpr int kMapHeight = kRows * kTile;     // 480

inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;

using MapValues = std::array<std::int32_t, CPathfinder::kMapCells>;

struct Cell {
  int column;
  int row;
};

[[nodiscard]] inline QPoint CentreOf(Cell cell) {
  return {cell.column * kTile + kTile / 2, cell.row * kTile + kTile / 2};
}

// An open map with the given cells set to `value`.
[[nodiscard]] MapValues OpenMap(const std::vector<Cell>& blocked = {}, std::int32_t value = 1);
// 30 lines of 40 digits.
[[nodiscard]] std::string MapText(const MapValues& values);
// The map that ships with the program; nothing when its file cannot be read
// as 1200 digits.
[[nodiscard]] std::optional<MapValues> BundledMap();
[[nodiscard]] std::int32_t ValueAt(const MapValues& values, Cell cell);

// The colour a tile of `value` shows at (u, v) inside it, on a white window.
[[nodiscard]] QRgb TilePixel(std::int32_t value, int u, int v);

}  // namespace e2e
