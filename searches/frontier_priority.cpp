#include "searches/frontier_priority.h"

#include "searches/estimates.h"

double FrontierPriority(const SearchChoice& choice, std::int32_t cell, PathCost g, std::int32_t goal) {
  switch (choice.kind) {
    case SearchKind::kBreadthFirst:
    case SearchKind::kDijkstra:
      return priority::CCost{}(cell, g);
    case SearchKind::kAStar:
      return WithEstimate(choice.estimate, [&](auto h) { return priority::CAStar<decltype(h)>{h, choice.weight, goal}(cell, g); });
    case SearchKind::kGreedy:
      return WithEstimate(choice.estimate, [&](auto h) { return priority::CGreedy<decltype(h)>{h, goal}(cell, g); });
    case SearchKind::kZandrel:
      break;
  }
  return 0;
}

double FrontierEstimate(const SearchChoice& choice, std::int32_t cell, std::int32_t goal) {
  if (!UsesEstimate(choice.kind)) {
    return 0;
  }
  return WithEstimate(choice.estimate, [&](auto h) { return h(cell, goal); });
}
