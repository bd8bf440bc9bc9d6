#include "searches/textbook_search.h"

#include <algorithm>
#include <cassert>
#include <queue>

#include "pathfinder/map_geometry.h"
#include "searches/estimates.h"
#include "searches/frontier_priority.h"
#include "searches/search_book.h"

namespace {

using search_book::CSearchBook;

class CQuietObserver final : public CSearchObserver {};

// Dijkstra's, A*'s and greedy's moves: every neighbour the rules allow, a
// step from `next` onto `cell` paying for `cell`, since the route is walked
// from the start, toward `from`; in `kForm`, so that where every step costs
// 1 nothing is looked up.
template <search_book::CostForm kForm>
struct CNeighbourMoves {
  const CMoveGrid& moves;
  template <typename Offer>
  void operator()(std::int32_t cell, std::int32_t /*parent*/, Offer&& offer) const {
    if constexpr (kForm == search_book::CostForm::kUnitSteps) {
      ForEachMove(moves, cell, [&](std::int32_t next, bool /*diagonal*/) { offer(next, PathCost::Steps(1)); });
    } else {
      // Every move enters `cell`: two costs, straight and diagonal, for all.
      const PathCost straight = StepCost(moves, cell, false);
      const PathCost diagonal = StepCost(moves, cell, true);
      ForEachMove(moves, cell,
                  [&](std::int32_t next, bool isDiagonal) { offer(next, isDiagonal ? diagonal : straight); });
    }
  }
};

// The best-first loop with the moves and the sums of the rules' cost form,
// at the priority `priorityIn(form)` gives for it.
template <bool kShorterRoutes, typename PriorityIn>
bool BestFirstUnder(const CMoveGrid& moves, std::int32_t from, std::int32_t to, const PriorityIn& priorityIn,
                    SearchArrays& arrays, CSearchObserver& observer) {
  return search_book::WithCostForm(moves.Rules(), [&](auto form) {
    return search_book::BestFirstSearch<kShorterRoutes, form.value>(moves, from, to, priorityIn(form),
                                                                    CNeighbourMoves<form.value>{moves}, arrays,
                                                                    observer);
  });
}

}  // namespace

// Equal steps: the one queued first, as a queue does.
bool BreadthFirstSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, SearchArrays& arrays,
                        CSearchObserver& observer) {
  search_book::ClearRouteShape(arrays);
  if (!moves.IsPassable(from)) {
    return false;
  }
  CSearchBook book(arrays, observer);
  std::queue<std::int32_t> frontier;
  book.Reach(from, kNoCell, {}, 0);
  frontier.push(from);
  while (!frontier.empty()) {
    const std::int32_t cell = frontier.front();
    frontier.pop();
    book.Expand(cell);
    if (cell == to) {
      return search_book::End(observer, true);
    }
    const PathCost steps = book.Cost(cell) + PathCost::Steps(1);
    ForEachMove(moves, cell, [&](std::int32_t next, bool /*diagonal*/) {
      if (!book.Seen(next)) {
        book.Reach(next, cell, steps, priority::CCost{}(next, steps));
        frontier.push(next);
      }
    });
  }
  return search_book::End(observer, false);
}

// Equal cost: the one pushed first.
bool DijkstraSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, SearchArrays& arrays,
                    CSearchObserver& observer) {
  return BestFirstUnder<true>(moves, from, to, [](auto) { return priority::CCost{}; }, arrays, observer);
}

// Equal f: the one pushed first.
bool AStarSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, EstimateKind estimate, double weight,
                 SearchArrays& arrays, CSearchObserver& observer) {
  const bool exact = priority::SumsExactly(moves.Rules(), weight);
  return WithEstimate(estimate, [&](auto h) {
    // Only costs with √2s may be summed in whole parts: elsewhere the
    // priority never asks.
    const auto astar = [&](auto form) {
      return priority::CAStar<decltype(h), decltype(form)::value == search_book::CostForm::kRoots>{h, weight, to,
                                                                                                  exact};
    };
    return BestFirstUnder<true>(moves, from, to, astar, arrays, observer);
  });
}

// Equal estimate: the one pushed first.
bool GreedySearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, EstimateKind estimate,
                  SearchArrays& arrays, CSearchObserver& observer) {
  return WithEstimate(estimate, [&](auto h) {
    return BestFirstUnder<false>(moves, from, to, [&](auto) { return priority::CGreedy<decltype(h)>{h, to}; }, arrays,
                                 observer);
  });
}

bool RunTextbookSearch(const SearchChoice& choice, const CMoveGrid& moves, std::int32_t from, std::int32_t to,
                       SearchArrays& arrays, CSearchObserver& observer) {
  assert(moves.Rules() == choice.rules);
  if (!RulesProblem(choice).empty()) return false;
  switch (choice.kind) {
    case SearchKind::kBreadthFirst:
      return BreadthFirstSearch(moves, from, to, arrays, observer);
    case SearchKind::kDijkstra:
      return DijkstraSearch(moves, from, to, arrays, observer);
    case SearchKind::kAStar:
      return AStarSearch(moves, from, to, choice.estimate, choice.weight, arrays, observer);
    case SearchKind::kGreedy:
      return GreedySearch(moves, from, to, choice.estimate, arrays, observer);
    case SearchKind::kBidirectionalBfs:
      return BidirectionalBreadthFirstSearch(moves, from, to, arrays, observer);
    case SearchKind::kBidirectionalAStar:
      return BidirectionalAStarSearch(moves, from, to, choice.estimate, arrays, observer);
    case SearchKind::kJumpPoint:
      return JumpPointSearch(moves, from, to, arrays, observer);
    case SearchKind::kZandrel:
      break;
  }
  return false;
}

bool RunTextbookSearch(const SearchChoice& choice, const CSearchGrid& grid, std::int32_t from, std::int32_t to,
                       SearchArrays& arrays, CSearchObserver& observer) {
  return RunTextbookSearch(choice, *grid.MovesUnder(choice.rules), from, to, arrays, observer);
}

namespace {

std::vector<std::int32_t> ChainFrom(const SearchSide& side, std::int32_t cell) {
  std::vector<std::int32_t> route;
  if (cell < 0 || static_cast<std::size_t>(cell) >= side.marks.size() ||
      side.marks[static_cast<std::size_t>(cell)] == SearchSide::Mark::kUnseen) {
    return route;
  }
  // A route visits each cell at most once; the bound keeps a broken chain
  // from running on.
  for (; cell != kNoCell && route.size() < side.marks.size(); cell = side.cameFrom[static_cast<std::size_t>(cell)]) {
    route.push_back(cell);
  }
  return route;
}

}  // namespace

std::vector<std::int32_t> RouteFrom(const SearchArrays& arrays, std::int32_t cell) { return ChainFrom(arrays, cell); }

std::vector<std::int32_t> FoundRoute(const SearchArrays& arrays, std::int32_t start) {
  if (arrays.meeting != kNoCell) {
    // From the start to the meeting along the start's side, then on along
    // the destination's.
    std::vector<std::int32_t> route = ChainFrom(arrays.toSide, arrays.meeting);
    std::reverse(route.begin(), route.end());
    const std::vector<std::int32_t> rest = ChainFrom(arrays, arrays.meeting);
    route.insert(route.end(), rest.begin() + (rest.empty() ? 0 : 1), rest.end());
    return route;
  }
  const std::vector<std::int32_t> chain = ChainFrom(arrays, start);
  if (!arrays.jumps || chain.empty()) return chain;
  std::vector<std::int32_t> route{chain.front()};
  for (std::size_t i = 1; i < chain.size(); ++i) {
    ForEachLineCell(chain[i - 1], chain[i], [&](std::int32_t cell, bool /*diagonal*/) { route.push_back(cell); });
  }
  return route;
}

CSearchObserver& NoSearchObserver() {
  static CQuietObserver quiet;
  return quiet;
}
