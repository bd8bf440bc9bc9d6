/*
 * Turns a search choice known only at run time into the function objects the searches are compiled
 * with, so a listed priority is computed by the same arithmetic as the search's own.
 */
#include "searches/frontier_priority.h"

#include "searches/estimates.h"

double FrontierPriority(const SearchChoice& choice, std::int32_t cell, PathCost g, std::int32_t goal) {
  switch (choice.kind) {
    case SearchKind::kBreadthFirst:
    case SearchKind::kDijkstra:
    case SearchKind::kBidirectionalBfs:
      return priority::CCost{}(cell, g);
    case SearchKind::kAStar:
    case SearchKind::kBidirectionalAStar: {
      // A kind that takes no weight gets 1, whatever the choice holds. That also matters to
      // SumsExactly: under √2 diagonals weight 1 sums in whole parts, 1.5 does not.
      const double weight = UsesWeight(choice.kind) ? choice.weight : 1.0;
      return WithEstimate(choice.estimate, [&](auto h) {
        return priority::CAStar<decltype(h)>{h, weight, goal, priority::SumsExactly(choice.rules, weight)}(cell, g);
      });
    }
    case SearchKind::kJumpPoint:
      return priority::CAStar<estimate::COctile>{{}, 1.0, goal, true}(cell, g);
    case SearchKind::kGreedy:
      return WithEstimate(choice.estimate, [&](auto h) { return priority::CGreedy<decltype(h)>{h, goal}(cell, g); });
    case SearchKind::kZandrel:
      break;
  }
  return 0;
}

double FrontierEstimate(const SearchChoice& choice, std::int32_t cell, std::int32_t goal) {
  // Asked first, because the octile applies here whatever estimate was chosen.
  if (choice.kind == SearchKind::kJumpPoint) return estimate::COctile{}(cell, goal);
  if (!UsesEstimate(choice.kind)) {
    return 0;
  }
  return WithEstimate(choice.estimate, [&](auto h) { return h(cell, goal); });
}
