#pragma once

// The ten tiles as a person sees them on a white window, written down from
// the tiles' description rather than taken from the program that draws the
// strip, so that the tests hold the strip, the window and the pictures to
// it.

#include <array>
#include <cstddef>
#include <cstdint>

#include "tests/support/maps/test_map.h"

namespace test_map {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct TileLook {
  Rgb colour;
  bool framed;  // a one-pixel white frame round the tile's inside
};

inline constexpr int kTileValues = 10;
inline constexpr Rgb kWindowRgb = {255, 255, 255};

// By tile value: the floor and the two tiles after it framed, the others
// plain.
inline constexpr std::array<TileLook, kTileValues> kTileLooks = {{
    {{204, 204, 204}, true},
    {{153, 153, 153}, true},
    {{0, 153, 153}, true},
    {{102, 102, 0}, false},
    {{255, 0, 0}, false},
    {{0, 102, 0}, false},
    {{0, 102, 0}, false},
    {{0, 102, 0}, false},
    {{0, 102, 102}, false},
    {{0, 102, 102}, false},
}};

// The colour a tile of `value` (0 to 9) shows at (u, v) inside it, each
// from 0 to kTile - 1.
[[nodiscard]] constexpr Rgb TileRgb(std::int32_t value, int u, int v) {
  const TileLook& look = kTileLooks[static_cast<std::size_t>(value)];
  const bool edge = u == 0 || v == 0 || u == kTile - 1 || v == kTile - 1;
  return look.framed && edge ? kWindowRgb : look.colour;
}

}  // namespace test_map
