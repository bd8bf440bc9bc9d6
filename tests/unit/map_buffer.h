#pragma once

// What the map reader's tests read into: a map's worth of cells that no
// digit can have written, so that every cell the reader touches shows.

#include <array>
#include <cstdint>

#include "map/map_file.h"

namespace map_test {

inline constexpr std::int32_t kUnwritten = -7;  // no digit can produce it

using Map = std::array<std::int32_t, kMapFileCells>;

inline Map FreshMap() {
  Map map;
  map.fill(kUnwritten);
  return map;
}

}  // namespace map_test
