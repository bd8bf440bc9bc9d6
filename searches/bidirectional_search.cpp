// The searches from both ends at once. One frontier grows from `from`, the
// request's destination, in the arrays' own side; the other from `to`, the
// request's start, in `toSide`. They take turns, one expansion each, the
// destination's side first, so that a replay can tell whose every step is
// from the steps alone; within a side, equal priority: the one put on first.
// A cell either side reaches that the other has reached too is a meeting,
// worth the two costs so far together; the best is kept, and among equals
// the one met first. The search stops when no undiscovered route can beat
// the best meeting, or when either side has nothing left: that side has
// then reached all it can at its least cost, the other end too if a route
// exists, so the best meeting is the best route or there is none.

#include <queue>

#include "searches/estimates.h"
#include "searches/frontier_priority.h"
#include "searches/search_book.h"
#include "searches/textbook_search.h"

namespace {

using search_book::CFrontier;
using search_book::CSearchBook;

// One side: its book, its end and the other end, which it grows toward.
struct SideOf {
  CSearchBook book;
  std::int32_t goal;
  bool fromDestination;  // the side grown from the request's destination
};

// The cost of the move between `cell`, which the side has expanded, and
// its neighbour `next`, walked from the start toward the destination: the
// destination's side enters `cell` from `next`, the start's side `next`
// from `cell`.
PathCost SideStepCost(const CMoveGrid& moves, const SideOf& side, std::int32_t cell, std::int32_t next,
                      bool diagonal) {
  return StepCost(moves, side.fromDestination ? cell : next, diagonal);
}

// The best meeting so far.
struct Meeting {
  std::int32_t cell = kNoCell;
  PathCost cost;
  [[nodiscard]] bool Found() const { return cell != kNoCell; }
};

// `cell` was just reached by `side` at `g`: a meeting when the other side
// has reached it too.
void Meet(Meeting& best, const CSearchBook& other, std::int32_t cell, PathCost g) {
  if (!other.Seen(cell)) return;
  const PathCost both = g + other.Cost(cell);
  if (!best.Found() || both < best.cost) best = {cell, both};
}

bool Finish(SearchArrays& arrays, CSearchObserver& observer, const Meeting& best) {
  arrays.meeting = best.cell;
  return search_book::End(observer, best.Found());
}

}  // namespace

// Breadth-first on each side, by steps. With both queue fronts at steps a
// and b, every route of a + b steps or fewer crosses a cell both sides
// have reached, so a meeting of a + b + 1 steps or fewer is the best there is.
bool BidirectionalBreadthFirstSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to,
                                     SearchArrays& arrays, CSearchObserver& observer) {
  arrays.meeting = kNoCell;
  arrays.jumps = false;
  if (!moves.IsPassable(from) || !moves.IsPassable(to)) return false;
  SideOf sides[2] = {{CSearchBook(arrays, observer), to, true}, {CSearchBook(arrays.toSide, observer), from, false}};
  std::queue<std::int32_t> queues[2];
  Meeting best;
  const auto put = [&](int s, std::int32_t cell, std::int32_t parent, PathCost steps) {
    sides[s].book.Reach(cell, parent, steps, priority::CCost{}(cell, steps));
    queues[s].push(cell);
    Meet(best, sides[1 - s].book, cell, steps);
  };
  put(0, from, kNoCell, {});
  put(1, to, kNoCell, {});
  for (int turn = 0;; turn = 1 - turn) {
    if (queues[turn].empty() || queues[1 - turn].empty()) break;
    if (best.Found()) {
      const PathCost fronts = sides[0].book.Cost(queues[0].front()) + sides[1].book.Cost(queues[1].front());
      if (best.cost <= fronts + PathCost::Steps(1)) break;
    }
    const std::int32_t cell = queues[turn].front();
    queues[turn].pop();
    CSearchBook& book = sides[turn].book;
    book.Expand(cell);
    const PathCost steps = book.Cost(cell) + PathCost::Steps(1);
    ForEachMove(moves, cell, [&](std::int32_t next, bool /*diagonal*/) {
      if (!book.Seen(next)) put(turn, next, cell, steps);
    });
  }
  return Finish(arrays, observer, best);
}

namespace {

// Bidirectional A* with the estimate `h`, its costs adding up in `kForm`.
template <search_book::CostForm kForm, typename Estimate>
bool BidirectionalAStar(const CMoveGrid& moves, std::int32_t from, std::int32_t to, Estimate h, SearchArrays& arrays,
                        CSearchObserver& observer) {
  using Priority = priority::CAStar<Estimate>;
  const bool exact = priority::SumsExactly(moves.Rules(), 1.0);
  const Priority priorities[2] = {{h, 1.0, to, exact}, {h, 1.0, from, exact}};
  SideOf sides[2] = {{CSearchBook(arrays, observer), to, true}, {CSearchBook(arrays.toSide, observer), from, false}};
  CFrontier frontiers[2] = {CFrontier(arrays.frontier), CFrontier(arrays.toSide.frontier)};
  std::uint32_t order = 0;
  Meeting best;
  const auto put = [&](int s, std::int32_t cell, std::int32_t parent, PathCost g) {
    const double p = priorities[s](cell, g);
    sides[s].book.Reach(cell, parent, g, p);
    frontiers[s].push({p, order++, cell});
    Meet(best, sides[1 - s].book, cell, g);
  };
  // The side's least priority, past entries whose cell it has since expanded.
  const auto least = [&](int s) -> const FrontierEntry* {
    while (!frontiers[s].empty() && sides[s].book.Expanded(frontiers[s].top().cell)) frontiers[s].pop();
    return frontiers[s].empty() ? nullptr : &frontiers[s].top();
  };
  put(0, from, kNoCell, {});
  put(1, to, kNoCell, {});
  for (int turn = 0;; turn = 1 - turn) {
    const FrontierEntry* next = least(turn);
    const FrontierEntry* other = least(1 - turn);
    if (next == nullptr || other == nullptr) break;
    if (best.Found() && (next->priority >= best.cost.Value() || other->priority >= best.cost.Value())) break;
    const std::int32_t cell = next->cell;
    frontiers[turn].pop();
    SideOf& side = sides[turn];
    side.book.Expand(cell);
    const PathCost cost = side.book.Cost(cell);
    ForEachMove(moves, cell, [&](std::int32_t neighbour, bool diagonal) {
      const PathCost step = kForm == search_book::CostForm::kUnitSteps
                                ? PathCost::Steps(1)
                                : SideStepCost(moves, side, cell, neighbour, diagonal);
      const PathCost g = search_book::Plus<kForm>(cost, step);
      if (!side.book.Seen(neighbour) || search_book::Below<kForm>(g, side.book.Cost(neighbour))) {
        put(turn, neighbour, cell, g);
      }
    });
  }
  return Finish(arrays, observer, best);
}

}  // namespace

// A* on each side at weight 1, toward the other end. An estimate that never
// overestimates makes each side's least f a bound below every route not yet
// found through its frontier, so once either side's least f reaches the
// best meeting, nothing cheaper is left. The loop is chosen once for the
// search, by the estimate and by how the rules' costs add up.
bool BidirectionalAStarSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, EstimateKind estimate,
                              SearchArrays& arrays, CSearchObserver& observer) {
  arrays.meeting = kNoCell;
  arrays.jumps = false;
  if (!moves.IsPassable(from) || !moves.IsPassable(to)) return false;
  return WithEstimate(estimate, [&](auto h) {
    return search_book::WithCostForm(moves.Rules(), [&](auto form) {
      return BidirectionalAStar<decltype(form)::value>(moves, from, to, h, arrays, observer);
    });
  });
}
