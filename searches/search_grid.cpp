#include "searches/search_grid.h"

#include <cassert>

namespace {

// Grid cells grow row by row like tiles, so the walkable ones in order are
// the floor tiles in order.
std::vector<std::int32_t> FloorCellsOf(const CWalkabilityGrid& grid) {
  std::vector<std::int32_t> floor;
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (grid.IsWalkableCell(cell) == 1) {
      floor.push_back(cell);
    }
  }
  return floor;
}

const std::int32_t* MapData(std::span<const std::int32_t> map) {
  assert(map.size() == static_cast<std::size_t>(kMapTiles));
  return map.data();
}

}  // namespace

CSearchGrid::CSearchGrid(std::span<const std::int32_t> map)
    : m_walkability(MapData(map), kWalkThreshold),
      m_pFloorCells(std::make_shared<const std::vector<std::int32_t>>(FloorCellsOf(m_walkability))) {}
