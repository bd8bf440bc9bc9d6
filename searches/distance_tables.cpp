#include "searches/distance_tables.h"

#include "searches/textbook_search.h"

CDistanceTables::CDistanceTables(const CSearchGrid& grid)
    : m_grid(grid), m_pSlots(std::make_unique<Slot[]>(static_cast<std::size_t>(grid.Cells()))) {}

std::span<const std::int16_t> CDistanceTables::TableTo(std::int32_t destination) {
  if (!m_grid.IsWalkable(destination)) {
    return {};
  }
  const auto cells = static_cast<std::size_t>(m_grid.Cells());
  Slot& slot = m_pSlots[static_cast<std::size_t>(destination)];
  std::call_once(slot.made, [&] {
    // Steps are the same both ways, so a breadth-first search outward from
    // the destination that runs to the end tells every cell's steps to it.
    SearchArrays arrays;
    BreadthFirstSearch(m_grid, destination, -1, arrays, NoSearchObserver());
    auto steps = std::make_unique<std::int16_t[]>(cells);
    for (std::size_t cell = 0; cell < cells; ++cell) {
      const bool reached = arrays.marks[cell] != SearchArrays::Mark::kUnseen;
      steps[cell] = reached ? static_cast<std::int16_t>(arrays.costSoFar[cell]) : kUnreached;
    }
    slot.steps = std::move(steps);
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
