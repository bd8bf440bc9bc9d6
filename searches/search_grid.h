#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "pathfinder/walkability_grid.h"

class CMoveGrid;
struct SearchRules;

// One map's walkable cells, as everything that searches the map reads them:
// the pathfinders of its queries, the textbook searches and the tables of
// fewest steps. A grid is made once per map and shared read-only: copies of
// a CSearchGrid share its one CWalkabilityGrid, its floor cells, the map's
// digit on every cell and the moves under each rule set asked for,
// whichever thread reads them. Walkable cells are never on the blocked
// border ring, so every neighbour of a walkable cell is a cell of the grid.
class CSearchGrid {
 public:
  // A cell that no rule makes passable: the border ring, and map values
  // that are no digit.
  static constexpr std::int8_t kNoDigit = -1;

  // `map` holds kMapTiles values, row-major; values from kWalkThreshold up
  // are blocked. The grid keeps no reference to it.
  explicit CSearchGrid(std::span<const std::int32_t> map);

  // False for every cell off the grid as well.
  [[nodiscard]] bool IsWalkable(std::int32_t cell) const {
    return cell >= 0 && cell < kGridCells && m_walkability.IsWalkableCell(cell) == 1;
  }
  [[nodiscard]] static constexpr std::int32_t Cells() { return kGridCells; }
  // The walkable cells in the order of their tiles: row by row, each row
  // from the left.
  [[nodiscard]] const std::vector<std::int32_t>& FloorCells() const { return *m_pFloorCells; }
  // The map's digit on `cell`, 0 to 9; kNoDigit off the map.
  [[nodiscard]] std::int8_t DigitAt(std::int32_t cell) const {
    return cell >= 0 && cell < kGridCells ? (*m_pDigits)[static_cast<std::size_t>(cell)] : kNoDigit;
  }

  // The moves of the textbook searches under the window program's rules,
  // and under `rules`: made the first time they are asked for and kept for
  // every copy of this grid; safe to ask from any thread.
  [[nodiscard]] const CMoveGrid& Moves() const { return *m_pMoves; }
  [[nodiscard]] std::shared_ptr<const CMoveGrid> MovesUnder(const SearchRules& rules) const;

  // The grid as the pathfinder reads it; a pathfinder made on it shares it.
  [[nodiscard]] const CWalkabilityGrid& Walkability() const { return m_walkability; }
  // Whether the two are the one grid of one map.
  [[nodiscard]] bool IsSameGrid(const CSearchGrid& other) const {
    return m_walkability.SharesCellsWith(other.m_walkability);
  }

 private:
  struct MoveGrids;

  CWalkabilityGrid m_walkability;
  std::shared_ptr<const std::vector<std::int32_t>> m_pFloorCells;
  std::shared_ptr<const std::vector<std::int8_t>> m_pDigits;
  std::shared_ptr<MoveGrids> m_pMoveGrids;
  std::shared_ptr<const CMoveGrid> m_pMoves;
};
