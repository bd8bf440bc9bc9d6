#pragma once

#include <cstdint>

#include "searches/search_choice.h"

// A cell's priority on a textbook search's frontier, as the search computes
// it, when it is reached in `g` steps and the search runs toward `goal`:
// g for `bfs` and `dijkstra`, g + weight * h for `astar`, h for `greedy`.
// The observer's f is this rounded; a view that lists the frontier in the
// search's own order needs it whole. 0 for `zandrel`, whose f is exact.
[[nodiscard]] double FrontierPriority(const SearchChoice& choice, std::int32_t cell, std::int32_t g,
                                      std::int32_t goal);
// The estimate in that priority, before the weight: the chosen estimate
// from `cell` to `goal` for `astar` and `greedy`, 0 for the searches that
// take none, and 0 for `zandrel`, whose estimate is its f less its g.
[[nodiscard]] double FrontierEstimate(const SearchChoice& choice, std::int32_t cell, std::int32_t goal);
