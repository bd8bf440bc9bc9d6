#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <type_traits>
#include <utility>
#include <vector>

#include "pathfinder/map_geometry.h"
#include "pathfinder/search_observer.h"
#include "searches/search_rules.h"
#include "searches/step_cost.h"
#include "searches/textbook_search.h"

// What the textbook searches share inside: the book they keep of one
// frontier's cells, which is also how each tells the observer, and the
// priority queue whose storage outlives a search.
namespace search_book {

// A whole number for the observer, held within its range: the priority as
// its f, rounded half away from zero as std::lround rounds, without the
// library call, which a search makes for every cell it reaches.
[[nodiscard]] inline std::int32_t Reported(double value) {
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  const double held = std::clamp(value, kLowest, kHighest);
  // Below 2^31 a double's part below the point is exact, and so is it less
  // its whole part.
  const double whole = std::trunc(held);
  const double rounded = std::abs(held - whole) >= 0.5 ? whole + (held < 0 ? -1.0 : 1.0) : whole;
  return static_cast<std::int32_t>(std::clamp(rounded, kLowest, kHighest));
}
// The cost so far as the observer's g: a whole cost as it is.
[[nodiscard]] inline std::int32_t Reported(PathCost cost) {
  return cost.roots == 0 ? cost.units : Reported(cost.Value());
}

// How the costs of one search add up, chosen once per search from its
// rules rather than asked at every move: every step 1 (the window
// program's rules, and any without √2 diagonals or terrain), whole costs
// read from the tiles, or whole numbers and √2s. Under the first two a
// cost's √2 part stays 0, so the loop adds and compares whole numbers alone
// and never looks a step's cost up where it is 1.
enum class CostForm : std::uint8_t { kUnitSteps, kWhole, kRoots };

[[nodiscard]] inline CostForm CostFormOf(const SearchRules& rules) {
  if (rules.diagonal == DiagonalCost::kSqrt2) return CostForm::kRoots;
  return rules.HasTerrain() ? CostForm::kWhole : CostForm::kUnitSteps;
}

// Calls `run` with the form of `rules` as a compile-time constant, so that
// each form has a loop of its own.
template <typename Run>
decltype(auto) WithCostForm(const SearchRules& rules, Run&& run) {
  switch (CostFormOf(rules)) {
    case CostForm::kUnitSteps:
      return run(std::integral_constant<CostForm, CostForm::kUnitSteps>{});
    case CostForm::kWhole:
      return run(std::integral_constant<CostForm, CostForm::kWhole>{});
    case CostForm::kRoots:
      break;
  }
  return run(std::integral_constant<CostForm, CostForm::kRoots>{});
}

// A cost and a step's, and whether one cost is below another, in `kForm`.
template <CostForm kForm>
[[nodiscard]] constexpr PathCost Plus(PathCost cost, PathCost step) {
  if constexpr (kForm == CostForm::kRoots) {
    return cost + step;
  } else {
    return PathCost::Steps(cost.units + step.units);
  }
}
template <CostForm kForm>
[[nodiscard]] constexpr bool Below(PathCost a, PathCost b) {
  if constexpr (kForm == CostForm::kRoots) {
    return a < b;
  } else {
    return a.units < b.units;
  }
}

// The arrays of one frontier's side and the events that their changes are:
// every search writes its cells through here, so that all of them tell the
// observer the same way.
class CSearchBook {
 public:
  using Mark = SearchSide::Mark;

  CSearchBook(SearchSide& side, CSearchObserver& observer) : m_side(side), m_observer(observer) {
    // Only the marks start afresh: a cell's parent and cost are written
    // when it is first reached and read only after, so clearing them too
    // would cost every search a pass over the grid for nothing.
    const auto size = static_cast<std::size_t>(kGridCells);
    m_side.cameFrom.resize(size);
    m_side.costSoFar.resize(size);
    m_side.marks.assign(size, Mark::kUnseen);
  }

  [[nodiscard]] bool Seen(std::int32_t cell) const { return MarkOf(cell) != Mark::kUnseen; }
  [[nodiscard]] bool Expanded(std::int32_t cell) const { return MarkOf(cell) == Mark::kExpanded; }
  [[nodiscard]] PathCost Cost(std::int32_t cell) const { return m_side.costSoFar[Index(cell)]; }
  [[nodiscard]] std::int32_t Parent(std::int32_t cell) const { return m_side.cameFrom[Index(cell)]; }

  // `cell` goes on the frontier, reached from `parent` at cost `g`: for the
  // first time, by a shorter route while it waits there, or by a shorter
  // route after it was expanded, which puts it back. Inlined into every
  // search's loop, where it runs for each cell reached.
  [[gnu::always_inline]] void Reach(std::int32_t cell, std::int32_t parent, PathCost g, double priority) {
    const std::int32_t reportedG = Reported(g);
    const std::int32_t f = Reported(priority);
    switch (MarkOf(cell)) {
      case Mark::kUnseen:
        m_observer.OnOpened(cell, parent, reportedG, f);
        break;
      case Mark::kFrontier:
        m_observer.OnImprovedOpen(cell, parent, reportedG, f);
        break;
      case Mark::kExpanded:
        m_observer.OnImprovedClosed(cell, parent, reportedG, f);
        m_observer.OnOpened(cell, parent, reportedG, f);
        break;
    }
    m_side.marks[Index(cell)] = Mark::kFrontier;
    m_side.cameFrom[Index(cell)] = parent;
    m_side.costSoFar[Index(cell)] = g;
  }

  void Expand(std::int32_t cell) {
    m_side.marks[Index(cell)] = Mark::kExpanded;
    m_observer.OnExpanded(cell);
  }

 private:
  static std::size_t Index(std::int32_t cell) { return static_cast<std::size_t>(cell); }
  [[nodiscard]] Mark MarkOf(std::int32_t cell) const { return m_side.marks[Index(cell)]; }

  SearchSide& m_side;
  CSearchObserver& m_observer;
};

// The search is over: it tells the observer and says how it ended.
inline bool End(CSearchObserver& observer, bool found) {
  observer.OnSearchEnded(found);
  return found;
}

// A priority queue, least priority first and the one pushed first among
// equals, whose storage outlives it: taken from the side when the search
// begins and handed back, emptied, when it ends.
class CFrontier : public std::priority_queue<FrontierEntry, std::vector<FrontierEntry>, std::greater<>> {
 public:
  explicit CFrontier(std::vector<FrontierEntry>& storage) : m_storage(storage) {
    c = std::move(storage);
    c.clear();
  }
  ~CFrontier() { m_storage = std::move(c); }
  CFrontier(const CFrontier&) = delete;
  CFrontier& operator=(const CFrontier&) = delete;

 private:
  std::vector<FrontierEntry>& m_storage;
};

// Before a search writes its arrays: a route of one side, linked move by move.
inline void ClearRouteShape(SearchArrays& arrays) {
  arrays.meeting = kNoCell;
  arrays.jumps = false;
}

// The loop that Dijkstra, A*, greedy and jump point search share: take the
// entry of least priority, expand its cell, and put each successor that it
// reaches first (or, where `kShorterRoutes`, reaches at a lower cost) on
// the frontier at `priority(cell, g)`. Equal priority: the one pushed
// first. `successors(cell, parent, offer)` calls `offer(next, step)` for
// each, `step` the cost of the way between them; costs add up in `kForm`,
// which must be that of the search's rules or a more general one.
template <bool kShorterRoutes, CostForm kForm, typename Priority, typename Successors>
bool BestFirstSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, const Priority& priority,
                     const Successors& successors, SearchArrays& arrays, CSearchObserver& observer) {
  ClearRouteShape(arrays);
  if (!moves.IsPassable(from)) {
    return false;
  }
  CSearchBook book(arrays, observer);
  CFrontier frontier(arrays.frontier);
  std::uint32_t order = 0;
  // Inlined into the loop, where it runs for each cell reached: a call
  // there costs more than all the rest of the move.
  const auto put = [&](std::int32_t cell, std::int32_t parent, PathCost g) __attribute__((always_inline)) {
    const double p = priority(cell, g);
    book.Reach(cell, parent, g, p);
    frontier.push({p, order++, cell});
  };
  put(from, kNoCell, {});
  while (!frontier.empty()) {
    const std::int32_t cell = frontier.top().cell;
    frontier.pop();
    if (book.Expanded(cell)) {
      continue;  // a better entry for this cell came off before
    }
    book.Expand(cell);
    if (cell == to) {
      return End(observer, true);  // the start is taken, never expanded
    }
    const PathCost cost = book.Cost(cell);
    successors(cell, book.Parent(cell), [&](std::int32_t next, PathCost step) {
      const PathCost g = Plus<kForm>(cost, step);
      if (!book.Seen(next) || (kShorterRoutes && Below<kForm>(g, book.Cost(next)))) {
        put(next, cell, g);
      }
    });
  }
  return End(observer, false);
}

}  // namespace search_book
