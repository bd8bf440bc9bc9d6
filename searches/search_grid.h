#pragma once

#include <cstdint>
#include <vector>

#include "pathfinder/pathfinder.h"

// Which cells of the pathfinder's bordered grid a path may enter, as the
// textbook searches and the distance tables read it: one flag per grid
// cell, so that every neighbour of a walkable cell (never on the blocked
// border ring) is a cell of the array.
class CSearchGrid {
 public:
  // Takes the pathfinder's own walkability; keeps no reference to it.
  explicit CSearchGrid(const CPathfinder& pathfinder);

  // False for every cell off the grid as well.
  [[nodiscard]] bool IsWalkable(std::int32_t cell) const {
    return cell >= 0 && static_cast<std::size_t>(cell) < m_walkable.size() &&
           m_walkable[static_cast<std::size_t>(cell)] != 0;
  }
  [[nodiscard]] std::int32_t Cells() const { return static_cast<std::int32_t>(m_walkable.size()); }
  // The walkable cells in the order of their tiles: row by row, each row
  // from the left.
  [[nodiscard]] const std::vector<std::int32_t>& FloorCells() const { return m_floorCells; }

 private:
  std::vector<std::uint8_t> m_walkable;  // 1 walkable, 0 not
  std::vector<std::int32_t> m_floorCells;
};
