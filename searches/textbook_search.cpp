#include "searches/textbook_search.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "pathfinder/map_geometry.h"
#include "searches/estimates.h"
#include "searches/frontier_priority.h"
#include "searches/grid_moves.h"

namespace {

using Mark = SearchArrays::Mark;

class CQuietObserver final : public CSearchObserver {};

// The priority as the observer's f: a whole number, held within its range.
std::int32_t ReportedPriority(double priority) {
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::lround(std::clamp(priority, kLowest, kHighest)));
}

// The arrays of one search and the events that their changes are: every
// search writes its cells through here, so that all of them tell the
// observer the same way.
class CSearchBook {
 public:
  CSearchBook(std::int32_t cells, SearchArrays& arrays, CSearchObserver& observer)
      : m_arrays(arrays), m_observer(observer) {
    const auto size = static_cast<std::size_t>(cells);
    m_arrays.cameFrom.assign(size, kNoCell);
    m_arrays.costSoFar.assign(size, 0);
    m_arrays.marks.assign(size, Mark::kUnseen);
  }

  [[nodiscard]] bool Seen(std::int32_t cell) const { return MarkOf(cell) != Mark::kUnseen; }
  [[nodiscard]] bool Expanded(std::int32_t cell) const { return MarkOf(cell) == Mark::kExpanded; }
  [[nodiscard]] PathCost Cost(std::int32_t cell) const { return m_arrays.costSoFar[Index(cell)]; }

  // `cell` goes on the frontier, reached from `parent` in `g` steps: for the
  // first time, by a shorter route while it waits there, or by a shorter
  // route after it was expanded, which puts it back.
  void Reach(std::int32_t cell, std::int32_t parent, PathCost g, double priority) {
    const std::int32_t f = ReportedPriority(priority);
    switch (MarkOf(cell)) {
      case Mark::kUnseen:
        m_observer.OnOpened(cell, parent, g, f);
        break;
      case Mark::kFrontier:
        m_observer.OnImprovedOpen(cell, parent, g, f);
        break;
      case Mark::kExpanded:
        m_observer.OnImprovedClosed(cell, parent, g, f);
        m_observer.OnOpened(cell, parent, g, f);
        break;
    }
    m_arrays.marks[Index(cell)] = Mark::kFrontier;
    m_arrays.cameFrom[Index(cell)] = parent;
    m_arrays.costSoFar[Index(cell)] = g;
  }

  void Expand(std::int32_t cell) {
    m_arrays.marks[Index(cell)] = Mark::kExpanded;
    m_observer.OnExpanded(cell);
  }

  bool End(bool found) {
    m_observer.OnSearchEnded(found);
    return found;
  }

 private:
  static std::size_t Index(std::int32_t cell) { return static_cast<std::size_t>(cell); }
  [[nodiscard]] Mark MarkOf(std::int32_t cell) const { return m_arrays.marks[Index(cell)]; }

  SearchArrays& m_arrays;
  CSearchObserver& m_observer;
};

// A priority queue whose storage outlives it: taken from the arrays when the
// search begins and handed back, emptied, when it ends.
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

// The loop that Dijkstra, A* and greedy share: take the entry of least
// priority, expand its cell, and put each neighbour that it reaches first
// (or, where `kShorterRoutes`, reaches at a lower cost) on the frontier at
// `priority(cell, g)`. Equal priority: the one pushed first.
template <bool kShorterRoutes, typename Priority>
bool BestFirstSearch(const CSearchGrid& grid, std::int32_t from, std::int32_t to, const Priority& priority,
                     SearchArrays& arrays, CSearchObserver& observer) {
  if (!grid.IsWalkable(from)) {
    return false;
  }
  CSearchBook book(grid.Cells(), arrays, observer);
  CFrontier frontier(arrays.frontier);
  std::uint32_t order = 0;
  const auto put = [&](std::int32_t cell, std::int32_t parent, PathCost g) {
    const double p = priority(cell, g);
    book.Reach(cell, parent, g, p);
    frontier.push({p, order++, cell});
  };
  put(from, kNoCell, 0);
  while (!frontier.empty()) {
    const std::int32_t cell = frontier.top().cell;
    frontier.pop();
    if (book.Expanded(cell)) {
      continue;  // a better entry for this cell came off before
    }
    book.Expand(cell);
    if (cell == to) {
      return book.End(true);  // the start is taken, never expanded
    }
    const PathCost cost = book.Cost(cell);
    ForEachMove(grid, cell, [&](std::int32_t next) {
      const PathCost g = cost + StepCost(grid, cell, next);
      if (!book.Seen(next) || (kShorterRoutes && g < book.Cost(next))) {
        put(next, cell, g);
      }
    });
  }
  return book.End(false);
}

}  // namespace

// Equal steps: the one queued first, as a queue does.
bool BreadthFirstSearch(const CSearchGrid& grid, std::int32_t from, std::int32_t to, SearchArrays& arrays,
                        CSearchObserver& observer) {
  if (!grid.IsWalkable(from)) {
    return false;
  }
  CSearchBook book(grid.Cells(), arrays, observer);
  std::queue<std::int32_t> frontier;
  book.Reach(from, kNoCell, 0, 0);
  frontier.push(from);
  while (!frontier.empty()) {
    const std::int32_t cell = frontier.front();
    frontier.pop();
    book.Expand(cell);
    if (cell == to) {
      return book.End(true);
    }
    const PathCost steps = book.Cost(cell) + 1;
    ForEachMove(grid, cell, [&](std::int32_t next) {
      if (!book.Seen(next)) {
        book.Reach(next, cell, steps, priority::CCost{}(next, steps));
        frontier.push(next);
      }
    });
  }
  return book.End(false);
}

// Equal cost: the one pushed first.
bool DijkstraSearch(const CSearchGrid& grid, std::int32_t from, std::int32_t to, SearchArrays& arrays,
                    CSearchObserver& observer) {
  return BestFirstSearch<true>(grid, from, to, priority::CCost{}, arrays, observer);
}

// Equal f: the one pushed first.
bool AStarSearch(const CSearchGrid& grid, std::int32_t from, std::int32_t to, EstimateKind estimate, double weight,
                 SearchArrays& arrays, CSearchObserver& observer) {
  return WithEstimate(estimate, [&](auto h) {
    return BestFirstSearch<true>(grid, from, to, priority::CAStar<decltype(h)>{h, weight, to}, arrays, observer);
  });
}

// Equal estimate: the one pushed first.
bool GreedySearch(const CSearchGrid& grid, std::int32_t from, std::int32_t to, EstimateKind estimate,
                  SearchArrays& arrays, CSearchObserver& observer) {
  return WithEstimate(estimate, [&](auto h) {
    return BestFirstSearch<false>(grid, from, to, priority::CGreedy<decltype(h)>{h, to}, arrays, observer);
  });
}

bool RunTextbookSearch(const SearchChoice& choice, const CSearchGrid& grid, std::int32_t from, std::int32_t to,
                       SearchArrays& arrays, CSearchObserver& observer) {
  switch (choice.kind) {
    case SearchKind::kBreadthFirst:
      return BreadthFirstSearch(grid, from, to, arrays, observer);
    case SearchKind::kDijkstra:
      return DijkstraSearch(grid, from, to, arrays, observer);
    case SearchKind::kAStar:
      return AStarSearch(grid, from, to, choice.estimate, choice.weight, arrays, observer);
    case SearchKind::kGreedy:
      return GreedySearch(grid, from, to, choice.estimate, arrays, observer);
    case SearchKind::kZandrel:
      break;
  }
  return false;
}

std::vector<std::int32_t> RouteFrom(const SearchArrays& arrays, std::int32_t cell) {
  std::vector<std::int32_t> route;
  if (cell < 0 || static_cast<std::size_t>(cell) >= arrays.marks.size() ||
      arrays.marks[static_cast<std::size_t>(cell)] == Mark::kUnseen) {
    return route;
  }
  // A route visits each cell at most once; the bound keeps a broken chain
  // from running on.
  for (; cell != kNoCell && route.size() < arrays.marks.size(); cell = arrays.cameFrom[static_cast<std::size_t>(cell)]) {
    route.push_back(cell);
  }
  return route;
}

CSearchObserver& NoSearchObserver() {
  static CQuietObserver quiet;
  return quiet;
}
