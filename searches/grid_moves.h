#pragma once

#include <array>
#include <cstdint>

#include "pathfinder/map_geometry.h"

// The eight moves as offsets between grid cells, in the geometry's order of
// neighbours, worked out while compiling.
inline constexpr std::array<std::int32_t, kNeighbourCount> kMoveOffsets = [] {
  std::array<std::int32_t, kNeighbourCount> moves{};
  for (std::size_t i = 0; i < kNeighbourCount; ++i) {
    moves[i] = kNeighbourOrder[i].CellOffset();
  }
  return moves;
}();
