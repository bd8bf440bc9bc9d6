#pragma once

#include <QImage>
#include <cstdint>

// A tile of the strip at twice its size, pixel for pixel, with its digit in
// a white box at the bottom right: tiles 5, 6 and 7, and 8 and 9, look
// alike, and the digit is the key that chooses the tile. A `cost` above 0,
// what a step onto the tile costs where a search's rules make it passable,
// stands in a box of its own at the top left.
inline constexpr int kSwatchScale = 2;
[[nodiscard]] QImage TileSwatch(std::int32_t tile, std::int32_t cost = 0);
