#include "searches/distance_tables.h"

#include <algorithm>

#include "pathfinder/library_gaps.h"
#include "searches/textbook_search.h"

CDistanceTables::CDistanceTables(const CSearchGrid& grid)
    : m_grid(grid), m_pSlots(std::make_unique<Slot[]>(static_cast<std::size_t>(grid.Cells()))) {}

std::span<const std::int16_t> CDistanceTables::TableTo(std::int32_t destination) {
  if (!m_grid.IsWalkable(destination)) {
    return {};
  }
  const auto cells = static_cast<std::size_t>(m_grid.Cells());
  Slot& slot = m_pSlots[static_cast<std::size_t>(destination)];
  if (const std::int16_t* ready = slot.ready.load(std::memory_order_acquire)) {
    return {ready, cells};
  }
  std::call_once(slot.made, [&] {
    // Steps are the same both ways, so the breadth-first search outward
    // from the destination, run until nothing is left, counts every cell's
    // steps to it.
    SearchArrays arrays;
    static_cast<void>(BreadthFirstSearch(m_grid, destination, kNoCell, arrays, NoSearchObserver()));
    auto steps = MakeUniqueForOverwrite<std::int16_t[]>(cells);
    for (std::size_t cell = 0; cell < cells; ++cell) {
      steps[cell] = arrays.marks[cell] == SearchArrays::Mark::kUnseen
                        ? kUnreached
                        : static_cast<std::int16_t>(arrays.costSoFar[cell]);
    }
    slot.steps = std::move(steps);
    slot.ready.store(slot.steps.get(), std::memory_order_release);
  });
  return {slot.steps.get(), cells};
}

std::optional<std::int32_t> CDistanceTables::Steps(std::int32_t start, std::int32_t destination) {
  if (!m_grid.IsWalkable(start)) {
    return std::nullopt;
  }
  const std::span<const std::int16_t> table = TableTo(destination);
  if (table.empty() || table[static_cast<std::size_t>(start)] == kUnreached) {
    return std::nullopt;
  }
  return table[static_cast<std::size_t>(start)];
}

void CDistanceTables::Prefetch(std::int32_t start, std::int32_t destination) {
  if (!m_grid.IsWalkable(start)) {
    return;
  }
  if (const std::span<const std::int16_t> table = TableTo(destination); !table.empty()) {
    __builtin_prefetch(&table[static_cast<std::size_t>(start)]);
  }
}

std::vector<std::int32_t> FewestStepsRoute(const CSearchGrid& grid, std::int32_t start, std::int32_t destination) {
  SearchArrays arrays;
  if (!grid.IsWalkable(start) || !BreadthFirstSearch(grid, destination, start, arrays, NoSearchObserver())) {
    return {};
  }
  return RouteFrom(arrays, start);
}
