// Jump point search: A* over the jump points of the map (jump_points.h),
// with the octile estimate, exact under its rules, summed in whole parts.
// Equal f: the one pushed first. A node's successors are the jump points
// found from it; the way to each is a line of moves, which the route found
// walks cell by cell.

#include <cassert>

#include "searches/estimates.h"
#include "searches/frontier_priority.h"
#include "searches/jump_points.h"
#include "searches/search_book.h"
#include "searches/textbook_search.h"

namespace {

struct CJumps {
  const CMoveGrid& moves;
  std::int32_t goal;
  template <typename Offer>
  void operator()(std::int32_t cell, std::int32_t parent, Offer&& offer) const {
    jump_points::ForEachJump(
        moves, cell, parent, goal, [](std::int32_t) {},
        // Walked from the start, the way runs from the jump point to `cell`.
        [&](std::int32_t jump) { offer(jump, LineCost(moves, jump, cell)); });
  }
};

}  // namespace

bool JumpPointSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, SearchArrays& arrays,
                     CSearchObserver& observer) {
  assert(moves.Rules() == JumpPointRules());
  const bool found = search_book::BestFirstSearch<true, search_book::CostForm::kRoots>(
      moves, from, to, priority::CAStar<estimate::COctile>{{}, 1.0, to, true}, CJumps{moves, to}, arrays, observer);
  arrays.jumps = true;
  return found;
}
