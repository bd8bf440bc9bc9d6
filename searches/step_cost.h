#pragma once

#include <cstdint>

#include "searches/search_grid.h"

// What a step costs the textbook searches that weigh their steps (Dijkstra,
// A*, greedy's cost so far), in one place, so that terrain and the cost of
// a diagonal are a change here alone. Today every step costs 1, as in the
// window program: a route's cost is its number of steps.

// A route's cost; whole numbers, so that equal costs are equal exactly and
// the searches' tie rules hold.
using PathCost = std::int32_t;

// The cost of the one move from `from` onto `to`, two walkable neighbours.
[[nodiscard]] constexpr PathCost StepCost(const CSearchGrid& /*grid*/, std::int32_t /*from*/, std::int32_t /*to*/) {
  return 1;
}
