/*
 * Turns pixels into cells in two ways, one accepting exact tile centres only and the other
 * snapping first, and builds maps from lists of cells.
 */
#include "tests/support/maps/test_map.h"

namespace test_map {
namespace {

// The index of the tile a snapped coordinate falls in, or nothing off the map.
std::optional<int> SnappedTile(std::int32_t pixel, int tiles) {
  const std::int32_t centre = SnapToCentre(pixel);
  // Tested after snapping, so that a slightly negative press that snaps to the first centre still
  // counts.
  if (centre < 0 || centre >= tiles * kTile) return std::nullopt;
  return centre / kTile;
}

bool IsCentre(std::int32_t pixel, int tiles) {
  return pixel >= 0 && pixel < tiles * kTile && pixel % kTile == kTile / 2;
}

}  // namespace

std::optional<Cell> CellOfCentre(std::int32_t x, std::int32_t y) {
  if (!IsCentre(x, kColumns) || !IsCentre(y, kRows)) return std::nullopt;
  return Cell{x / kTile, y / kTile};
}

std::optional<Cell> CellOfPress(std::int32_t x, std::int32_t y) {
  const std::optional<int> column = SnappedTile(x, kColumns);
  const std::optional<int> row = SnappedTile(y, kRows);
  if (!column || !row) return std::nullopt;
  return Cell{*column, *row};
}

MapValues OpenMap(const std::vector<Cell>& blocked, std::int32_t value) {
  MapValues values{};
  // The cells must lie on the map; one listed twice is simply set again.
  for (const Cell cell : blocked) values[MapIndexOf(cell)] = value;
  return values;
}

}  // namespace test_map
