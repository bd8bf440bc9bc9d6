#pragma once

#include <array>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstdint>
#include <vector>

#include "pathfinder/map_geometry.h"
#include "searches/search_grid.h"
#include "searches/search_rules.h"

// The rules of movement of the textbook searches, in one place: which cells
// a route may cross, which neighbours a cell has and which diagonals may be
// taken, under a rule set. Under the window program's rules they are its
// own: floor alone, the eight moves in its order of neighbours, a diagonal
// whatever lies beside it.

// The eight moves as offsets between grid cells, in the geometry's order of
// neighbours, worked out while compiling.
inline constexpr std::array<std::int32_t, kNeighbourCount> kMoveOffsets = [] {
  std::array<std::int32_t, kNeighbourCount> moves{};
  for (std::size_t i = 0; i < kNeighbourCount; ++i) {
    moves[i] = kNeighbourOrder[i].CellOffset();
  }
  return moves;
}();

[[nodiscard]] constexpr bool IsDiagonalMove(std::size_t move) {
  return kNeighbourOrder[move].columns != 0 && kNeighbourOrder[move].rows != 0;
}

// One map's cells as the textbook searches walk them under one rule set:
// what a step onto each cell costs (0 where it is blocked) and which of the
// eight moves leave it. Made from the map's grid (CSearchGrid::MovesUnder
// keeps one per rule set) and never changed after.
class CMoveGrid {
 public:
  CMoveGrid(const CSearchGrid& grid, const SearchRules& rules);
  CMoveGrid(const CMoveGrid&) = delete;
  CMoveGrid& operator=(const CMoveGrid&) = delete;

  [[nodiscard]] const SearchRules& Rules() const { return m_rules; }
  // False for every cell off the grid as well.
  [[nodiscard]] bool IsPassable(std::int32_t cell) const {
    return cell >= 0 && cell < kGridCells && m_costs[static_cast<std::size_t>(cell)] != 0;
  }
  // What a step onto the cell costs before a diagonal's √2; 0 where blocked.
  [[nodiscard]] constexpr std::int32_t CostOnto(std::int32_t cell) const {
    return m_costs[static_cast<std::size_t>(cell)];
  }
  [[nodiscard]] constexpr bool DiagonalsCostRoot2() const { return m_rules.diagonal == DiagonalCost::kSqrt2; }
  // Bit i set when move i of kNeighbourOrder may leave the passable `cell`.
  [[nodiscard]] std::uint32_t MovesFrom(std::int32_t cell) const { return m_moves[static_cast<std::size_t>(cell)]; }
  // The passable cells in the order of their tiles, row by row.
  [[nodiscard]] const std::vector<std::int32_t>& PassableCells() const { return m_passable; }

 private:
  SearchRules m_rules;
  std::array<std::uint16_t, kGridCells> m_costs{};
  std::array<std::uint8_t, kGridCells> m_moves{};
  std::vector<std::int32_t> m_passable;
};

// Hands `visit` each cell that one move takes `cell` to, and whether the
// move is diagonal, in the order of neighbours, which decides among equally
// good routes. `cell` must be passable, so that none of its neighbours lies
// off the grid.
template <typename Visit>
void ForEachMove(const CMoveGrid& grid, std::int32_t cell, Visit&& visit) {
  for (std::uint32_t moves = grid.MovesFrom(cell); moves != 0; moves &= moves - 1) {
    const auto move = static_cast<std::size_t>(std::countr_zero(moves));
    visit(cell + kMoveOffsets[move], IsDiagonalMove(move));
  }
}

// Hands `visit` each cell of the straight or diagonal line of moves from
// `from` to `to`, after `from` itself, `to` last, and whether its moves
// are diagonal: the way between two jump points.
template <typename Visit>
void ForEachLineCell(std::int32_t from, std::int32_t to, Visit&& visit) {
  const MapTile a = TileOfCell(from);
  const MapTile b = TileOfCell(to);
  const std::int32_t columns = (b.column > a.column) - (b.column < a.column);
  const std::int32_t rows = (b.row > a.row) - (b.row < a.row);
  const std::int32_t steps = std::max(std::abs(b.column - a.column), std::abs(b.row - a.row));
  for (std::int32_t step = 1; step <= steps; ++step) {
    visit(from + step * (rows * kGridColumns + columns), columns != 0 && rows != 0);
  }
}
