#pragma once

#include <cstdint>

#include "searches/search_choice.h"
#include "searches/step_cost.h"

// A cell's priority on a textbook search's frontier, least first: written
// once here, for the searches that order their frontier by it and for the
// views that list that frontier in the search's own order. Each is a small
// function object of the cell and its cost so far, `g`, toward `goal`.
namespace priority {

// Breadth-first and Dijkstra: the cost so far.
struct CCost {
  double operator()(std::int32_t /*cell*/, PathCost g) const { return g; }
};

// A*: the cost so far and the weighted estimate of what is left.
template <typename Estimate>
struct CAStar {
  Estimate h;
  double weight;
  std::int32_t goal;
  double operator()(std::int32_t cell, PathCost g) const { return g + weight * h(cell, goal); }
};

// Greedy best-first: the estimate alone.
template <typename Estimate>
struct CGreedy {
  Estimate h;
  std::int32_t goal;
  double operator()(std::int32_t cell, PathCost /*g*/) const { return h(cell, goal); }
};

}  // namespace priority

// The priority of `cell`, reached at cost `g`, on the frontier of the
// textbook search that `choice` names, as the search computes it. The
// observer's f is this rounded; a view that lists the frontier in the
// search's own order needs it whole. 0 for `zandrel`, whose f is exact.
[[nodiscard]] double FrontierPriority(const SearchChoice& choice, std::int32_t cell, PathCost g, std::int32_t goal);
// The estimate in that priority, before the weight: the chosen estimate
// from `cell` to `goal` for `astar` and `greedy`, 0 for the searches that
// take none, and 0 for `zandrel`, whose estimate is its f less its g.
[[nodiscard]] double FrontierEstimate(const SearchChoice& choice, std::int32_t cell, std::int32_t goal);
