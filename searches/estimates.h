#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "pathfinder/map_geometry.h"
#include "searches/search_choice.h"

// The estimates of the steps left from a cell to the goal, as small
// function objects of two grid cells, in tiles unless said otherwise.
namespace estimate {

// How far apart two cells' tiles lie, column by column and row by row.
struct TileGap {
  std::int32_t columns;
  std::int32_t rows;
};
[[nodiscard]] inline TileGap GapBetween(std::int32_t cell, std::int32_t goal) {
  const MapTile a = TileOfCell(cell);
  const MapTile b = TileOfCell(goal);
  return {std::abs(a.column - b.column), std::abs(a.row - b.row)};
}

// The steps of the eight moves over open floor: never more than the truth.
struct CChebyshev {
  double operator()(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    return std::max(gap.columns, gap.rows);
  }
};

// Octile distance, as if a diagonal move cost the square root of two.
struct COctile {
  double operator()(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    return std::max(gap.columns, gap.rows) + (std::numbers::sqrt2 - 1.0) * std::min(gap.columns, gap.rows);
  }
};

// The straight line between the tiles' centres.
struct CEuclidean {
  double operator()(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    return std::sqrt(static_cast<double>(gap.columns * gap.columns + gap.rows * gap.rows));
  }
};

// As if only the four straight moves existed.
struct CManhattan {
  double operator()(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    return gap.columns + gap.rows;
  }
};

// The window program's own estimate: the squared distance in pixels
// between the tiles' centres, which outweighs the steps taken so far.
struct CSquared {
  double operator()(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    const std::int32_t dx = gap.columns * kTileSize;
    const std::int32_t dy = gap.rows * kTileSize;
    return dx * dx + dy * dy;
  }
};

}  // namespace estimate

// Calls `visit` with the estimate's function object that `kind` names and
// returns what it returns: the one place that turns the choice into code.
template <typename Visit>
decltype(auto) WithEstimate(EstimateKind kind, Visit&& visit) {
  switch (kind) {
    case EstimateKind::kChebyshev:
      return visit(estimate::CChebyshev{});
    case EstimateKind::kOctile:
      return visit(estimate::COctile{});
    case EstimateKind::kEuclidean:
      return visit(estimate::CEuclidean{});
    case EstimateKind::kManhattan:
      return visit(estimate::CManhattan{});
    case EstimateKind::kSquared:
      break;
  }
  return visit(estimate::CSquared{});
}
