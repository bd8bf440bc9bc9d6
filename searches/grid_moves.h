#pragma once

#include <array>
#include <cstdint>

#include "pathfinder/map_geometry.h"
#include "searches/search_grid.h"

// The rules of movement of the textbook searches, in one place: which
// neighbours a cell has and which diagonals may be taken. Today they are
// the window program's: the eight moves in its order of neighbours, a
// diagonal whatever lies beside it.

// The eight moves as offsets between grid cells, in the geometry's order of
// neighbours, worked out while compiling.
inline constexpr std::array<std::int32_t, kNeighbourCount> kMoveOffsets = [] {
  std::array<std::int32_t, kNeighbourCount> moves{};
  for (std::size_t i = 0; i < kNeighbourCount; ++i) {
    moves[i] = kNeighbourOrder[i].CellOffset();
  }
  return moves;
}();

// Hands `visit` each cell that one move takes `cell` to, in the order of
// neighbours, which decides among equally good routes. `cell` must be
// walkable, so that none of its neighbours lies off the grid.
template <typename Visit>
void ForEachMove(const CSearchGrid& grid, std::int32_t cell, Visit&& visit) {
  for (const std::int32_t move : kMoveOffsets) {
    const std::int32_t next = cell + move;
    if (grid.IsWalkable(next)) {
      visit(next);
    }
  }
}
