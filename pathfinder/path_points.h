#pragma once

#include <cstdint>
#include <vector>

#include "pathfinder/pathfinder.h"

// A position the path cursor yields: the pixel centre of a path's cell.
struct PathPoint {
  std::int32_t x;
  std::int32_t y;
  friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

// Reads the path of the last request from the cursor, start first, as the
// window reads it to draw the line; call it right after the request, before
// anything else moves the cursor. `points` is cleared first and stays empty
// when the request found no path. A path visits each map cell at most once;
// the walk stops there, so a broken cursor cannot make it run on.
void ReadPathPoints(CPathfinder& pathfinder, std::vector<PathPoint>& points);
