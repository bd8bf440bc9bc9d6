#include "searches/grid_moves.h"

CMoveGrid::CMoveGrid(const CSearchGrid& grid, const SearchRules& rules) : m_rules(rules) {
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    const std::int8_t digit = grid.DigitAt(cell);
    // Floor is passable by the grid's own reckoning, whatever the digit
    // table holds, so that these rules and the window program's agree on it.
    if (grid.IsWalkable(cell)) {
      m_costs[static_cast<std::size_t>(cell)] = 1;
    } else if (digit != CSearchGrid::kNoDigit && IsMapCell(cell)) {
      m_costs[static_cast<std::size_t>(cell)] = rules.tileCosts[static_cast<std::size_t>(digit)];
    }
  }
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (!IsPassable(cell)) continue;
    m_passable.push_back(cell);
    std::uint8_t moves = 0;
    for (std::size_t move = 0; move < kNeighbourCount; ++move) {
      if (!IsPassable(cell + kMoveOffsets[move])) continue;
      if (IsDiagonalMove(move)) {
        if (rules.moves == MoveSet::kFour) continue;
        // The two tiles beside the diagonal: its column step alone, and its row step alone.
        const bool besideColumn = IsPassable(cell + kNeighbourOrder[move].columns);
        const bool besideRow = IsPassable(cell + kNeighbourOrder[move].rows * kGridColumns);
        if (rules.corners == CornerRule::kNoSqueeze && !besideColumn && !besideRow) continue;
        if (rules.corners == CornerRule::kNoCut && !(besideColumn && besideRow)) continue;
      }
      moves = static_cast<std::uint8_t>(moves | (1u << move));
    }
    m_moves[static_cast<std::size_t>(cell)] = moves;
  }
}
