#include "pathfinder/path_points.h"

void ReadPathPoints(CPathfinder& pathfinder, std::vector<PathPoint>& points) {
  points.clear();
  // A found path has at least two positions, so a cursor at its end right
  // after the request means that none was found.
  if (pathfinder.AtPathEnd() == 1) {
    return;
  }
  points.push_back({pathfinder.PathX(), pathfinder.PathY()});
  while (pathfinder.AtPathEnd() == 0 && points.size() < static_cast<std::size_t>(CPathfinder::kMapCells)) {
    pathfinder.StepPath();
    points.push_back({pathfinder.PathX(), pathfinder.PathY()});
  }
}
