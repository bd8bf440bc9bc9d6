#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "pathfinder/walkability_grid.h"

// One map's walkable cells, as everything that searches the map reads them:
// the pathfinders of its queries, the textbook searches and the tables of
// fewest steps. A grid is made once per map and shared read-only: copies of
// a CSearchGrid share its one CWalkabilityGrid and its floor cells,
// whichever thread reads them. Walkable cells are never on the blocked
// border ring, so every neighbour of a walkable cell is a cell of the grid.
class CSearchGrid {
 public:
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

  // The grid as the pathfinder reads it; a pathfinder made on it shares it.
  [[nodiscard]] const CWalkabilityGrid& Walkability() const { return m_walkability; }
  // Whether the two are the one grid of one map.
  [[nodiscard]] bool IsSameGrid(const CSearchGrid& other) const {
    return m_walkability.SharesCellsWith(other.m_walkability);
  }

 private:
  CWalkabilityGrid m_walkability;
  std::shared_ptr<const std::vector<std::int32_t>> m_pFloorCells;
};
