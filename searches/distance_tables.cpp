#include "searches/distance_tables.h"

#include <algorithm>
#include <vector>

#include "pathfinder/library_gaps.h"
#include "searches/grid_moves.h"

CDistanceTables::CDistanceTables(const CSearchGrid& grid)
    : m_grid(grid), m_pSlots(std::make_unique<Slot[]>(static_cast<std::size_t>(grid.Cells()))) {}

std::span<const std::int16_t> CDistanceTables::TableTo(std::int32_t destination) {
  if (!m_grid.IsWalkable(destination)) {
    return {};
  }
  const auto cells = static_cast<std::size_t>(m_grid.Cells());
  Slot& slot = m_pSlots[static_cast<std::size_t>(destination)];
  std::call_once(slot.made, [&] {
    auto steps = MakeUniqueForOverwrite<std::int16_t[]>(cells);
    std::fill_n(steps.get(), cells, kUnreached);
    // Steps are the same both ways, so a breadth-first walk outward from
    // the destination tells every cell's steps to it. Each cell enters the
    // queue once, so one allocation of the table's size serves the walk.
    std::vector<std::int32_t> queue;
    queue.reserve(cells);
    queue.push_back(destination);
    steps[static_cast<std::size_t>(destination)] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const std::int32_t cell = queue[head];
      const auto next = static_cast<std::int16_t>(steps[static_cast<std::size_t>(cell)] + 1);
      for (const std::int32_t move : kMoveOffsets) {
        const std::int32_t neighbour = cell + move;
        if (m_grid.IsWalkable(neighbour) && steps[static_cast<std::size_t>(neighbour)] == kUnreached) {
          steps[static_cast<std::size_t>(neighbour)] = next;
          queue.push_back(neighbour);
        }
      }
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
