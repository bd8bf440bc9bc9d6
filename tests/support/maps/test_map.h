#pragma once

// The maps the tests are written with, as plain values, and the tile that a
// press lands in. Standard C++ only, so that the fuzz targets
// build it as well as every test; the tests that look at pixels take it in
// Qt's types from test_map_qt.h.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "pathfinder/map_geometry.h"

namespace test_map {

// The tests speak the map's own geometry.
using Cell = MapTile;
using Pixel = PixelPoint;
using ::CentreOf;
using ::IsFloor;
using ::IsOnMap;
using ::kMapHeight;
using ::kMapWidth;
using ::MapIndexOf;
using ::MapValues;
inline constexpr int kColumns = kMapColumns;
inline constexpr int kRows = kMapRows;
inline constexpr int kTile = kTileSize;

[[nodiscard]] constexpr std::int32_t ValueAt(const MapValues& values, Cell cell) { return values[MapIndexOf(cell)]; }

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
