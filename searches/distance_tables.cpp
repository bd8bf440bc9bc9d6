/*
 * Answers how far any cell lies from a destination by running one search outward from that
 * destination and flattening its arrays into a table indexed by cell. A lookup checks the
 * passability of the start, then StepsTo or CostsTo finds the destination's slot and fills it on
 * first use, after which it is one array read. Slots are shared between threads and each kind of
 * table has its own once_flag. The route functions at the end keep nothing: they search afresh and
 * walk the parents.
 */
#include "searches/distance_tables.h"

#include <algorithm>

#include "pathfinder/library_gaps.h"
#include "searches/textbook_search.h"

namespace {

using Mark = SearchSide::Mark;

// Costs and steps are the same both ways only where no tile costs more
// than another; so each table is the search outward from the destination,
// run until nothing is left, with a step from a cell toward the
// destination paying for the cell it enters, as every route is walked.
template <typename Value, typename Read>
std::unique_ptr<Value[]> TableOf(const SearchArrays& arrays, Value unreached, Read read) {
  // The array starts uninitialised, which holds only because the loop below writes every cell.
  const auto cells = static_cast<std::size_t>(kGridCells);
  auto table = MakeUniqueForOverwrite<Value[]>(cells);
  for (std::size_t cell = 0; cell < cells; ++cell) {
    // The mark decides, since an unseen cell's costSoFar was not set by this search.
    table[cell] = arrays.marks[cell] == Mark::kUnseen ? unreached : read(arrays.costSoFar[cell]);
  }
  return table;
}

// Above every route's cost, for a table's cells that no route leaves.
constexpr PathCost kUnreachedCost{-1, 0};

}  // namespace

CRuleTables::CRuleTables(std::shared_ptr<const CMoveGrid> moves)
    : m_pMoves(std::move(moves)), m_pSlots(std::make_unique<Slot[]>(static_cast<std::size_t>(kGridCells))) {}

std::span<const std::int16_t> CRuleTables::StepsTo(std::int32_t destination) {
  if (!m_pMoves->IsPassable(destination)) {
    return {};
  }
  Slot& slot = m_pSlots[static_cast<std::size_t>(destination)];
  // Acquire pairs with the release store below: a thread that sees the pointer also sees the
  // finished table behind it.
  if (const std::int16_t* ready = slot.stepsReady.load(std::memory_order_acquire)) {
    return {ready, static_cast<std::size_t>(kGridCells)};
  }
  // Threads that arrive together wait here for the one that fills the table. If the search throws,
  // the flag stays unset and the next caller tries again.
  std::call_once(slot.steps, [&] {
    SearchArrays arrays;
    // With no cell to stop at, the result says nothing about the table and is dropped.
    static_cast<void>(BreadthFirstSearch(*m_pMoves, destination, kNoCell, arrays, NoSearchObserver()));
    slot.stepTable = TableOf<std::int16_t>(arrays, kUnreached,
                                           [](PathCost steps) { return static_cast<std::int16_t>(steps.units); });
    slot.stepsReady.store(slot.stepTable.get(), std::memory_order_release);
  });
  return {slot.stepTable.get(), static_cast<std::size_t>(kGridCells)};
}

void CRuleTables::PrefetchSteps(std::int32_t start, std::int32_t destination) {
  if (!m_pMoves->IsPassable(start)) {
    return;
  }
  // `start` was checked first because it indexes the table here, if only for its address.
  if (const std::span<const std::int16_t> table = StepsTo(destination); !table.empty()) {
    __builtin_prefetch(&table[static_cast<std::size_t>(start)]);
  }
}

std::span<const PathCost> CRuleTables::CostsTo(std::int32_t destination) {
  if (!m_pMoves->IsPassable(destination)) {
    return {};
  }
  Slot& slot = m_pSlots[static_cast<std::size_t>(destination)];
  // No ready pointer is published for costs, so each call passes through call_once.
  std::call_once(slot.costs, [&] {
    SearchArrays arrays;
    static_cast<void>(DijkstraSearch(*m_pMoves, destination, kNoCell, arrays, NoSearchObserver()));
    slot.costTable = TableOf<PathCost>(arrays, kUnreachedCost, [](PathCost cost) { return cost; });
  });
  return {slot.costTable.get(), static_cast<std::size_t>(kGridCells)};
}

std::optional<std::int32_t> CRuleTables::Steps(std::int32_t start, std::int32_t destination) {
  if (!m_pMoves->IsPassable(start)) {
    return std::nullopt;
  }
  const std::span<const std::int16_t> table = StepsTo(destination);
  // The empty table of a blocked destination must be ruled out before indexing.
  if (table.empty() || table[static_cast<std::size_t>(start)] == kUnreached) {
    return std::nullopt;
  }
  return table[static_cast<std::size_t>(start)];
}

std::optional<PathCost> CRuleTables::LeastCost(std::int32_t start, std::int32_t destination) {
  // Unit steps need no cost table: 7 steps become PathCost::Steps(7).
  if (Rules().UnitSteps()) {
    const std::optional<std::int32_t> steps = Steps(start, destination);
    return steps ? std::optional(PathCost::Steps(*steps)) : std::nullopt;
  }
  if (!m_pMoves->IsPassable(start)) {
    return std::nullopt;
  }
  const std::span<const PathCost> table = CostsTo(destination);
  if (table.empty() || table[static_cast<std::size_t>(start)] == kUnreachedCost) {
    return std::nullopt;
  }
  return table[static_cast<std::size_t>(start)];
}

CDistanceTables::CDistanceTables(const CSearchGrid& grid)
    : m_grid(grid), m_default(grid.MovesUnder(SearchRules{})) {}

CRuleTables& CDistanceTables::Under(const SearchRules& rules) {
  // m_default lives as long as this object and is never replaced, so it needs no lock.
  if (rules.IsDefault()) return m_default;
  const std::scoped_lock lock(m_lock);
  for (const std::unique_ptr<CRuleTables>& tables : m_others) {
    if (tables->Rules() == rules) return *tables;
  }
  // Held by pointer, so references handed out earlier survive the vector's growth. Only the move
  // grid is obtained under the lock; tables are filled later.
  return *m_others.emplace_back(std::make_unique<CRuleTables>(m_grid.MovesUnder(rules)));
}

std::vector<std::int32_t> ReferenceRoute(const CMoveGrid& moves, std::int32_t start, std::int32_t destination) {
  SearchArrays arrays;
  if (!moves.IsPassable(start)) {
    return {};
  }
  // Searching from the destination leaves each parent one step nearer to it, so following parents
  // from `start` gives the route in walking order.
  const bool found = moves.Rules().UnitSteps()
                         ? BreadthFirstSearch(moves, destination, start, arrays, NoSearchObserver())
                         : DijkstraSearch(moves, destination, start, arrays, NoSearchObserver());
  return found ? RouteFrom(arrays, start) : std::vector<std::int32_t>{};
}

std::vector<std::int32_t> FewestStepsRoute(const CSearchGrid& grid, std::int32_t start, std::int32_t destination) {
  return ReferenceRoute(grid.Moves(), start, destination);
}
