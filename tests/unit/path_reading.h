#pragma once

// Paths on the test maps as the search tests read them: the positions the
// path cursor gives, one per cell centre.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "pathfinder/pathfinder.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/test_map.h"

using test_map::Cell;
using test_map::MapValues;
using Position = std::pair<std::int32_t, std::int32_t>;

inline Position Centre(Cell cell) {
  const test_map::Pixel centre = test_map::CentreOf(cell);
  return {centre.x, centre.y};
}

// Reads the path the way the frame does: first position, then step until
// the end. A path visits a cell at most once, so a walk longer than the map
// has cells has met a loop; it stops there, and the path compares unequal.
inline std::vector<Position> ReadPath(CPathfinder& pathfinder) {
  std::vector<Position> path;
  path.emplace_back(pathfinder.PathX(), pathfinder.PathY());
  while (pathfinder.AtPathEnd() == 0 && path.size() <= static_cast<std::size_t>(kMapTiles)) {
    pathfinder.StepPath();
    path.emplace_back(pathfinder.PathX(), pathfinder.PathY());
  }
  return path;
}

inline std::vector<Position> Centres(std::initializer_list<Cell> cells) {
  std::vector<Position> positions;
  for (const Cell& cell : cells) {
    positions.push_back(Centre(cell));
  }
  return positions;
}
