#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "pathfinder/map_geometry.h"
#include "searches/search_choice.h"
#include "searches/step_cost.h"

// The estimates of the cost left from a cell to the goal, as small
// function objects of two grid cells, in tiles unless said otherwise. Those
// that are a whole number plus a whole number of √2 also give themselves
// exactly (`Exact`, with `kExact`), so that under √2 diagonals a priority
// g + h is formed as exactly as g is; `operator()` gives the value every
// search has always used.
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
  static constexpr bool kExact = true;
  double operator()(std::int32_t cell, std::int32_t goal) const { return Exact(cell, goal).Value(); }
  PathCost Exact(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    return PathCost::Steps(std::max(gap.columns, gap.rows));
  }
};

// Octile distance, as if a diagonal move cost the square root of two.
struct COctile {
  static constexpr bool kExact = true;
  double operator()(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    return std::max(gap.columns, gap.rows) + (std::numbers::sqrt2 - 1.0) * std::min(gap.columns, gap.rows);
  }
  // The straight steps and the diagonal ones of the route over open floor.
  PathCost Exact(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    const std::int32_t diagonals = std::min(gap.columns, gap.rows);
    return {std::max(gap.columns, gap.rows) - diagonals, diagonals};
  }
};

// The straight line between the tiles' centres.
struct CEuclidean {
  static constexpr bool kExact = false;
  PathCost Exact(std::int32_t, std::int32_t) const = delete;
  double operator()(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    return std::sqrt(static_cast<double>(gap.columns * gap.columns + gap.rows * gap.rows));
  }
};

// As if only the four straight moves existed.
struct CManhattan {
  static constexpr bool kExact = true;
  double operator()(std::int32_t cell, std::int32_t goal) const { return Exact(cell, goal).Value(); }
  PathCost Exact(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    return PathCost::Steps(gap.columns + gap.rows);
  }
};

// The window program's own estimate: the squared distance in pixels
// between the tiles' centres, which outweighs the steps taken so far.
struct CSquared {
  static constexpr bool kExact = true;
  double operator()(std::int32_t cell, std::int32_t goal) const { return Exact(cell, goal).Value(); }
  PathCost Exact(std::int32_t cell, std::int32_t goal) const {
    const TileGap gap = GapBetween(cell, goal);
    const std::int32_t dx = gap.columns * kTileSize;
    const std::int32_t dy = gap.rows * kTileSize;
    return PathCost::Steps(dx * dx + dy * dy);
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
