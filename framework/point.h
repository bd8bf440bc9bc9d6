#pragma once

#include <cstdint>

// A position in client-area pixels: origin at the top-left corner of the
// client area, x to the right, y downwards.
struct Point {
  std::int32_t x;
  std::int32_t y;
};
