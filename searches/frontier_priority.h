#pragma once

#include <cstdint>

#include "searches/search_choice.h"
#include "searches/step_cost.h"

// A cell's priority on a textbook search's frontier, least first: written
// once here, for the searches that order their frontier by it and for the
// views that list that frontier in the search's own order. Each is a small
// function object of the cell and its cost so far, `g`, toward `goal`.
namespace priority {

// Breadth-first and Dijkstra: the cost so far (breadth-first: its steps).
struct CCost {
  double operator()(std::int32_t /*cell*/, PathCost g) const { return g.Value(); }
};

// A*: the cost so far and the weighted estimate of what is left. Under √2
// diagonals, at weight 1, with an estimate that is whole numbers and √2s,
// the sum is formed in whole parts first, so that two cells of equal f are
// equal exactly, however g and h share it out; otherwise as it always was.
// `kMaySumExactly` false: a search whose costs never hold √2s, for which
// `exactSum` is false, leaves the question out of its loop.
template <typename Estimate, bool kMaySumExactly = true>
struct CAStar {
  Estimate h;
  double weight;
  std::int32_t goal;
  bool exactSum = false;
  double operator()(std::int32_t cell, PathCost g) const {
    if constexpr (Estimate::kExact && kMaySumExactly) {
      if (exactSum) return (g + h.Exact(cell, goal)).Value();
    }
    return g.Value() + weight * h(cell, goal);
  }
};

// Greedy best-first: the estimate alone, which depends on the columns and
// rows between cell and goal alone, so that equal estimates are equal
// exactly.
template <typename Estimate>
struct CGreedy {
  Estimate h;
  std::int32_t goal;
  double operator()(std::int32_t cell, PathCost /*g*/) const { return h(cell, goal); }
};

// Whether A*'s f under `rules` at `weight` is summed in whole parts.
[[nodiscard]] constexpr bool SumsExactly(const SearchRules& rules, double weight) {
  return rules.diagonal == DiagonalCost::kSqrt2 && weight == 1.0;
}

}  // namespace priority

// The priority of `cell`, reached at cost `g`, on the frontier of the
// textbook search that `choice` names, toward `goal`, as the search
// computes it: for a bidirectional search `goal` is the other end of the
// frontier's side. The observer's f is this rounded; a view that lists the
// frontier in the search's own order needs it whole. 0 for `zandrel`, whose
// f is exact.
[[nodiscard]] double FrontierPriority(const SearchChoice& choice, std::int32_t cell, PathCost g, std::int32_t goal);
// The estimate in that priority, before the weight: the chosen estimate
// from `cell` to `goal` for the searches that take one, jump point search's
// octile, 0 for the searches that take none, and 0 for `zandrel`, whose
// estimate is its f less its g.
[[nodiscard]] double FrontierEstimate(const SearchChoice& choice, std::int32_t cell, std::int32_t goal);
