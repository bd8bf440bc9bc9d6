#pragma once

#include <cstdint>
#include <vector>

#include "pathfinder/map_geometry.h"
#include "pathfinder/pathfinder.h"

// A position the path cursor yields: the pixel centre of a path's cell.
using PathPoint = PixelPoint;

// Walks the path of the last request with the cursor, start first, handing
// each position to `visit`, as the window reads it to draw the line; call
// it right after the request. Visits nothing when the request found no path
// (a found path has at least two positions). A path visits each map tile at
// most once, so the walk stops after kMapTiles positions: a broken cursor
// cannot make it run on. Returns the positions visited.
template <typename Visit>
std::int32_t WalkPath(CPathfinder& pathfinder, Visit&& visit) {
  if (pathfinder.AtPathEnd() == 1) {
    return 0;
  }
  std::int32_t visited = 1;
  visit(PathPoint{pathfinder.PathX(), pathfinder.PathY()});
  while (pathfinder.AtPathEnd() == 0 && visited < kMapTiles) {
    pathfinder.StepPath();
    visit(PathPoint{pathfinder.PathX(), pathfinder.PathY()});
    ++visited;
  }
  return visited;
}

// The same walk into `points`, which is cleared first.
inline void ReadPathPoints(CPathfinder& pathfinder, std::vector<PathPoint>& points) {
  points.clear();
  WalkPath(pathfinder, [&](PathPoint point) { points.push_back(point); });
}
