#pragma once

// The test maps in Qt's types, for the tests that look at pixels: colours
// as QRgb, cell centres as QPoint.

#include <QPoint>
#include <QRgb>
#include <cstddef>
#include <cstdint>

#include "tests/support/maps/test_map.h"
#include "tests/support/maps/tile_colours.h"

namespace test_map {

inline constexpr QRgb kWhite = 0xFFFFFFFF;  // the window colour
inline constexpr QRgb kBlack = 0xFF000000;  // the path's line

[[nodiscard]] constexpr QRgb ToQRgb(Rgb colour) { return qRgb(colour.red, colour.green, colour.blue); }

// A tile's colour inside its frame.
[[nodiscard]] constexpr QRgb TileColour(std::int32_t value) {
  return ToQRgb(kTileLooks[static_cast<std::size_t>(value)].colour);
}

// The colour a tile of `value` shows at (u, v) inside it, on a white window.
[[nodiscard]] constexpr QRgb TilePixel(std::int32_t value, int u, int v) { return ToQRgb(TileRgb(value, u, v)); }

[[nodiscard]] constexpr QPoint ToQPoint(Pixel pixel) { return {pixel.x, pixel.y}; }

[[nodiscard]] constexpr QPoint CentrePoint(Cell cell) { return ToQPoint(CentreOf(cell)); }

}  // namespace test_map
