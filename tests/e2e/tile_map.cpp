/*
 * Keeps test maps as flat arrays of 1200 values, row after row, and works out from a tile's value
 * the colour of each of its pixels. OpenMap and BundledMap build such arrays, MapText writes one
 * out as digits, and ValueAt reads a single cell by the same index rule that OpenMap writes with.
 * Cells and tile values serve as indexes without a range check, so callers must stay on the map
 * and within values 0 to 9.
 */
#include "tile_map.h"

#include <fstream>
#include <iterator>

namespace e2e {
namespace {

struct TileLook {
  QRgb colour;
  bool whiteFrame;  // the floor and the two other framed tiles
};

constexpr std::array<TileLook, 10> kTiles = {{
    {qRgb(204, 204, 204), true},
    {qRgb(153, 153, 153), true},
    {qRgb(0, 153, 153), true},
    {qRgb(102, 102, 0), false},
    {qRgb(255, 0, 0), false},
    {qRgb(0, 102, 0), false},
    {qRgb(0, 102, 0), false},
    {qRgb(0, 102, 0), false},
    {qRgb(0, 102, 102), false},
    {qRgb(0, 102, 102), false},
}};

// Row by row: column 3 of row 2 is 2 * 40 + 3 = 83.
std::size_t IndexOf(Cell cell) { return static_cast<std::size_t>(cell.row * kColumns + cell.column); }

}  // namespace

MapValues OpenMap(const std::vector<Cell>& blocked, std::int32_t value) {
  MapValues values{};
  for (const Cell& cell : blocked) values[IndexOf(cell)] = value;
  return values;
}

std::string MapText(const MapValues& values) {
  std::string text;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column)
      text += static_cast<char>('0' + ValueAt(values, {column, row}));
    text += '\n';
  }
  return text;
}

std::optional<MapValues> BundledMap() {
  std::ifstream in(ZANDREL_BUNDLED_MAP, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The bundled file is plain: rows of digits and line ends.
  MapValues values{};
  std::size_t count = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    // A digit past the 1200th refuses the file before anything is written beyond the array. Too
    // few digits, as from a file that did not open and so reads as empty text, are refused after
    // the loop.
    if (count == values.size()) return std::nullopt;
    values[count++] = c - '0';
  }
  if (count != values.size()) return std::nullopt;
  return values;
}

std::int32_t ValueAt(const MapValues& values, Cell cell) { return values[IndexOf(cell)]; }

QRgb TilePixel(std::int32_t value, int u, int v) {
  const TileLook& tile = kTiles[static_cast<std::size_t>(value)];
  const bool edge = u == 0 || v == 0 || u == kTile - 1 || v == kTile - 1;
  return tile.whiteFrame && edge ? kWhite : tile.colour;
}

}  // namespace e2e
