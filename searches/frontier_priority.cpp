#include "searches/frontier_priority.h"

#include "searches/estimates.h"

namespace {

double Estimate(EstimateKind kind, std::int32_t cell, std::int32_t goal) {
  switch (kind) {
    case EstimateKind::kChebyshev:
      return estimate::CChebyshev{}(cell, goal);
    case EstimateKind::kOctile:
      return estimate::COctile{}(cell, goal);
    case EstimateKind::kEuclidean:
      return estimate::CEuclidean{}(cell, goal);
    case EstimateKind::kManhattan:
      return estimate::CManhattan{}(cell, goal);
    case EstimateKind::kSquared:
      return estimate::CSquared{}(cell, goal);
  }
  return 0;
}

}  // namespace

double FrontierPriority(const SearchChoice& choice, std::int32_t cell, std::int32_t g, std::int32_t goal) {
  switch (choice.kind) {
    case SearchKind::kBreadthFirst:
    case SearchKind::kDijkstra:
      return g;
    case SearchKind::kAStar:
      return g + choice.weight * Estimate(choice.estimate, cell, goal);
    case SearchKind::kGreedy:
      return Estimate(choice.estimate, cell, goal);
    case SearchKind::kZandrel:
      break;
  }
  return 0;
}

double FrontierEstimate(const SearchChoice& choice, std::int32_t cell, std::int32_t goal) {
  return UsesEstimate(choice.kind) ? Estimate(choice.estimate, cell, goal) : 0;
}
