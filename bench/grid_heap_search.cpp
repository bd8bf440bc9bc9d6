#include "grid_heap_search.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "grid_route.h"

namespace {

// The bordered grid: a ring of cells that are not floor, so that every
// neighbour of a map cell is a cell of the array.
constexpr std::int32_t kColumns = kGridColumns;
constexpr std::int32_t kCells = kGridCells;
constexpr std::int32_t kUnreached = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kStepCost = 1;
constexpr std::int32_t kNone = -1;

// The search's own order of neighbours, as cell offsets.
constexpr auto kNeighbourOffsets = [] {
  std::array<std::int32_t, kNeighbourCount> offsets{};
  for (std::size_t i = 0; i < kNeighbourCount; ++i) offsets[i] = kNeighbourOrder[i].CellOffset();
  return offsets;
}();

// The squared distance in pixels between the centres of two cells.
std::int32_t Estimate(std::int32_t cell, std::int32_t goal) {
  // Cells 3 columns and 4 rows apart give 25 * kTileSize * kTileSize, while a step costs only 1,
  // so the estimate dominates the order.
  const std::int32_t dx = (cell % kColumns - goal % kColumns) * kTileSize;
  const std::int32_t dy = (cell / kColumns - goal / kColumns) * kTileSize;
  return dx * dx + dy * dy;
}

}  // namespace

CGridHeapSearch::CGridHeapSearch(const test_map::MapValues& map)
    : m_floor(kCells, 0), m_costs(kCells, kUnreached), m_parents(kCells, kNone) {
  for (std::int32_t row = 0; row < kMapRows; ++row) {
    for (std::int32_t column = 0; column < kMapColumns; ++column) {
      const bool floor = test_map::IsFloor(test_map::ValueAt(map, {column, row}));
      m_floor[static_cast<std::size_t>(CellOf({column, row}))] = floor ? 1 : 0;
    }
  }
}

GridSearchOutcome CGridHeapSearch::Search(test_map::Cell from, test_map::Cell to) {
  m_nFrom = CellOf(from);
  m_nTo = CellOf(to);
  m_bFound = false;
  std::fill(m_costs.begin(), m_costs.end(), kUnreached);

  m_heap.Clear();
  m_costs[static_cast<std::size_t>(m_nFrom)] = 0;
  m_parents[static_cast<std::size_t>(m_nFrom)] = kNone;
  m_heap.push({Estimate(m_nFrom, m_nTo), m_nFrom, 0});
  while (!m_heap.empty()) {
    const Entry best = m_heap.top();
    m_heap.pop();
    if (best.g != m_costs[static_cast<std::size_t>(best.cell)]) {
      continue;  // a cheaper entry for this cell came off before
    }
    if (best.cell == m_nTo) {
      m_bFound = true;
      break;
    }
    const std::int32_t g = best.g + kStepCost;
    for (const std::int32_t offset : kNeighbourOffsets) {
      const std::int32_t next = best.cell + offset;
      const auto at = static_cast<std::size_t>(next);
      if (m_floor[at] == 0 || g >= m_costs[at]) {
        continue;
      }
      m_costs[at] = g;
      m_parents[at] = best.cell;
      m_heap.push({g + Estimate(next, m_nTo), next, g});
    }
  }
  if (!m_bFound) {
    return {false, 0, 0};
  }
  return RouteOutcome(std::span<const std::int32_t>(m_parents), m_nTo);
}

std::vector<test_map::Cell> CGridHeapSearch::LastPath() const {
  if (!m_bFound) return {};
  return RouteCells(std::span<const std::int32_t>(m_parents), m_nTo);
}
