#include "searches/search_grid.h"

#include "pathfinder/map_geometry.h"

CSearchGrid::CSearchGrid(const CPathfinder& pathfinder) : m_walkable(static_cast<std::size_t>(kGridCells), 0) {
  // A grid cell is 0 when walkable; the border ring is never.
  const auto tiles = pathfinder.Grid().Tiles();
  for (std::int32_t cell = 0; cell < kGridCells && static_cast<std::size_t>(cell) < tiles.size(); ++cell) {
    m_walkable[static_cast<std::size_t>(cell)] = IsMapCell(cell) && tiles[static_cast<std::size_t>(cell)] == 0 ? 1 : 0;
  }
  // Grid cells grow row by row like tiles, so the walkable ones in order
  // are the floor tiles in order.
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (m_walkable[static_cast<std::size_t>(cell)] != 0) {
      m_floorCells.push_back(cell);
    }
  }
}
