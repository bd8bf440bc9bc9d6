/*
 * Converts the cells to tiles and passes them on; the explicit MapTile span selects the other
 * overload instead of calling this one again.
 */
#include "random_map.h"

#include <vector>

MapTiles RandomMap(int densityPercent, std::uint32_t seed, std::int32_t wallTile,
                    std::span<const MapCell> keepFloor) {
  std::vector<MapTile> tiles;
  for (const MapCell cell : keepFloor) tiles.push_back({cell.column, cell.row});
  return RandomMap(densityPercent, seed, wallTile, std::span<const MapTile>(tiles));
}
