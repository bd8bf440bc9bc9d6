#pragma once

// The textbook estimates as the tests expect them, worked out from how far
// apart two tiles lie, apart from the searches' own function objects.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "searches/search_choice.h"
#include "pathfinder/map_geometry.h"

namespace search_test {

// The estimate from `tile` to `goal`, before any weight: in tiles, the
// squared one in pixels between the tiles' centres.
[[nodiscard]] inline double ExpectedEstimate(EstimateKind kind, MapTile tile, MapTile goal) {
  const double dx = std::abs(tile.column - goal.column);
  const double dy = std::abs(tile.row - goal.row);
  switch (kind) {
    case EstimateKind::kChebyshev:
      return std::max(dx, dy);
    case EstimateKind::kOctile:
      return std::max(dx, dy) + (std::sqrt(2.0) - 1) * std::min(dx, dy);
    case EstimateKind::kEuclidean:
      return std::sqrt(dx * dx + dy * dy);
    case EstimateKind::kManhattan:
      return dx + dy;
    case EstimateKind::kSquared:
      return (dx * kTileSize) * (dx * kTileSize) + (dy * kTileSize) * (dy * kTileSize);
  }
  return -1;
}

}  // namespace search_test
