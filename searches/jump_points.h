#pragma once

#include <cstdint>

#include "pathfinder/map_geometry.h"
#include "searches/grid_moves.h"

// How jump point search looks for the successors of a node, under the rules
// it was built for (eight moves, no diagonal past a blocked tile, √2
// diagonals, floor alone): written once, for the search and for the replay,
// which shows the cells each expansion scanned. Among routes of equal cost
// the search keeps to those that go diagonal first and straight after, so
// from a node it looks on only in the directions such a route may take, and
// along each it skips every cell with nothing to decide, stopping at the
// first jump point: the goal, a cell with a neighbour that only a route
// through it reaches as cheaply (a forced neighbour), or on a diagonal, a
// cell from which a straight scan finds one.
namespace jump_points {

// A move as column and row steps, each -1, 0 or 1.
struct Direction {
  std::int32_t columns;
  std::int32_t rows;
  [[nodiscard]] constexpr std::int32_t Offset() const { return rows * kGridColumns + columns; }
  [[nodiscard]] constexpr bool Diagonal() const { return columns != 0 && rows != 0; }
  // Its bit among CMoveGrid::MovesFrom's, by the order of neighbours.
  [[nodiscard]] constexpr std::uint32_t MoveBit() const {
    for (std::size_t move = 0; move < kNeighbourCount; ++move) {
      if (kNeighbourOrder[move].columns == columns && kNeighbourOrder[move].rows == rows) return 1u << move;
    }
    return 0;
  }
};

[[nodiscard]] constexpr Direction DirectionOfMove(std::size_t move) {
  return {kNeighbourOrder[move].columns, kNeighbourOrder[move].rows};
}

// The direction from `from` toward `to`, a line of moves apart.
[[nodiscard]] constexpr Direction DirectionBetween(std::int32_t from, std::int32_t to) {
  const MapTile a = TileOfCell(from);
  const MapTile b = TileOfCell(to);
  return {(b.column > a.column) - (b.column < a.column), (b.row > a.row) - (b.row < a.row)};
}

// Moving straight along `d` into `cell`: a neighbour to one side is forced
// when the cell behind it, beside the cell moved from, is blocked, so that
// no diagonal from there reaches it. Returns the moves to the forced
// neighbours and on past them (bits of MovesFrom).
[[nodiscard]] inline std::uint32_t ForcedMoves(const CMoveGrid& moves, std::int32_t cell, Direction d) {
  std::uint32_t forced = 0;
  for (const std::int32_t side : {-1, 1}) {
    const Direction aside = d.columns != 0 ? Direction{0, side} : Direction{side, 0};
    const Direction behind{aside.columns - d.columns, aside.rows - d.rows};
    if (!moves.IsPassable(cell + behind.Offset()) && moves.IsPassable(cell + aside.Offset())) {
      forced |= aside.MoveBit() | Direction{aside.columns + d.columns, aside.rows + d.rows}.MoveBit();
    }
  }
  return forced;
}

// From `cell`, straight along `d`: the first jump point, or kNoCell when the
// way ends first. `scanned` hears every cell stepped on.
template <typename Scanned>
std::int32_t JumpStraight(const CMoveGrid& moves, std::int32_t cell, Direction d, std::int32_t goal,
                          Scanned& scanned) {
  const std::uint32_t bit = d.MoveBit();
  while ((moves.MovesFrom(cell) & bit) != 0) {
    cell += d.Offset();
    scanned(cell);
    if (cell == goal || ForcedMoves(moves, cell, d) != 0) return cell;
  }
  return kNoCell;
}

// From `cell` along `d`, diagonal or straight: the first jump point, or
// kNoCell. A diagonal cell is one when either straight scan from it, along
// `d`'s column step or its row step, finds one.
template <typename Scanned>
std::int32_t Jump(const CMoveGrid& moves, std::int32_t cell, Direction d, std::int32_t goal, Scanned& scanned) {
  if (!d.Diagonal()) return JumpStraight(moves, cell, d, goal, scanned);
  const std::uint32_t bit = d.MoveBit();
  while ((moves.MovesFrom(cell) & bit) != 0) {
    cell += d.Offset();
    scanned(cell);
    if (cell == goal || JumpStraight(moves, cell, {d.columns, 0}, goal, scanned) != kNoCell ||
        JumpStraight(moves, cell, {0, d.rows}, goal, scanned) != kNoCell) {
      return cell;
    }
  }
  return kNoCell;
}

// The moves in which the search looks on from `cell`, reached from
// `parent` (kNoCell at the search's own end: every move): along a diagonal,
// on and along its two straight parts; straight, on, and to its forced
// neighbours.
[[nodiscard]] inline std::uint32_t PrunedMoves(const CMoveGrid& moves, std::int32_t cell, std::int32_t parent) {
  if (parent == kNoCell) return moves.MovesFrom(cell);
  const Direction d = DirectionBetween(parent, cell);
  std::uint32_t look = d.MoveBit();
  if (d.Diagonal()) {
    look |= Direction{d.columns, 0}.MoveBit() | Direction{0, d.rows}.MoveBit();
  } else {
    look |= ForcedMoves(moves, cell, d);
  }
  return look & moves.MovesFrom(cell);
}

// Hands `successor` each jump point found from `cell` (reached from
// `parent`) toward `goal`, in the order of neighbours, and `scanned` every
// cell stepped on to find them.
template <typename Scanned, typename Successor>
void ForEachJump(const CMoveGrid& moves, std::int32_t cell, std::int32_t parent, std::int32_t goal,
                 Scanned&& scanned, Successor&& successor) {
  for (std::uint32_t look = PrunedMoves(moves, cell, parent); look != 0; look &= look - 1) {
    const std::int32_t found = Jump(moves, cell, DirectionOfMove(static_cast<std::size_t>(std::countr_zero(look))),
                                    goal, scanned);
    if (found != kNoCell) successor(found);
  }
}

}  // namespace jump_points
