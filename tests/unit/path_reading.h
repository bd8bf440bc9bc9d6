#pragma once

// Paths on the test maps as the search tests read them: the positions the
// path cursor gives, one per cell centre.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "pathfinder/path_points.h"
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

// Reads the path the way the frame does. The walk stops after as many
// positions as the map has tiles, which no path reaches: a cursor that
// loops gives a path that compares unequal.
inline std::vector<Position> ReadPath(CPathfinder& pathfinder) {
  std::vector<Position> path;
  WalkPath(pathfinder, [&](PathPoint point) { path.emplace_back(point.x, point.y); });
  return path;
}

inline std::vector<Position> Centres(std::initializer_list<Cell> cells) {
  std::vector<Position> positions;
  for (const Cell& cell : cells) {
    positions.push_back(Centre(cell));
  }
  return positions;
}
