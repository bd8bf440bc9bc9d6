#pragma once

#include <array>
#include <cstdint>

#include "pathfinder/map_geometry.h"

// The eight moves as offsets between grid cells, in the geometry's order of
// neighbours, worked out while compiling: the pathfinder's own files give
// another array the name kNeighbourOrder, so code here must not refer to
// the geometry's at run time, or the linker would keep one array for both.
inline constexpr std::array<std::int32_t, kNeighbourCount> kMoveOffsets = [] {
  std::array<std::int32_t, kNeighbourCount> moves{};
  for (std::size_t i = 0; i < kNeighbourCount; ++i) {
    moves[i] = kNeighbourOrder[i].rows * kGridColumns + kNeighbourOrder[i].columns;
  }
  return moves;
}();
