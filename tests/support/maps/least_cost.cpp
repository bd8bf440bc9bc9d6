/*
 * Computes, from one start tile, the least cost and separately the fewest steps to every tile
 * under a set of walking rules. MayStep decides which moves exist and CostOfStep prices them, for
 * both the constructor and outside callers. Costs stay as whole units and whole multiples of the
 * square root of two, so comparisons suffer no rounding.
 */
#include "tests/support/maps/least_cost.h"

#include <cstdlib>
#include <deque>

namespace test_map {

namespace {

// Returns 0 for a tile that cannot be entered, whether off the map, outside the digits or priced
// 0. Floor costs 1 without a look at the table.
std::int32_t CostOnto(const MapValues& map, const WalkRules& rules, Cell cell) {
  if (!IsOnMap(cell)) return 0;
  const std::int32_t value = ValueAt(map, cell);
  if (IsFloor(value)) return 1;
  return value >= 0 && value <= 9 ? rules.costs[static_cast<std::size_t>(value)] : 0;
}

bool Open(const MapValues& map, const WalkRules& rules, Cell cell) { return CostOnto(map, rules, cell) > 0; }

// The sign of x - y * sqrt(2), worked out in whole numbers.
int SignOf(std::int64_t x, std::int64_t y) {
  if (y == 0) return (x > 0) - (x < 0);
  if (x >= 0 && y < 0) return 1;
  if (x <= 0 && y > 0) return -1;
  // Here x and y are both nonzero with the same sign, so squares can be compared. For x = 3 and y
  // = 2, 9 > 8 gives 1: three units cost more than two roots. The squares are never equal, as the
  // root of two is irrational.
  const std::int64_t xx = x * x;
  const std::int64_t yy = 2 * y * y;
  // Both positive: x > y√2 when x² > 2y²; both negative: the other way.
  return x > 0 ? (xx > yy ? 1 : -1) : (xx > yy ? -1 : 1);
}

}  // namespace

bool Cheaper(const ExactCost& a, const ExactCost& b) { return SignOf(a.units - b.units, b.roots - a.roots) < 0; }

bool MayStep(const MapValues& map, const WalkRules& rules, Cell a, Cell b) {
  const int columns = b.column - a.column;
  const int rows = b.row - a.row;
  if (std::abs(columns) > 1 || std::abs(rows) > 1 || (columns == 0 && rows == 0)) return false;
  if (!Open(map, rules, a) || !Open(map, rules, b)) return false;
  if (columns == 0 || rows == 0) return true;
  if (rules.fourMoves) return false;
  // For a step from (0, 0) to (1, 1) the two sides are (1, 0) and (0, 1).
  const bool oneSide = Open(map, rules, {a.column + columns, a.row});
  const bool otherSide = Open(map, rules, {a.column, a.row + rows});
  switch (rules.corners) {
    case WalkRules::Corners::kCut:
      return true;
    case WalkRules::Corners::kNoSqueeze:
      return oneSide || otherSide;
    case WalkRules::Corners::kNoCut:
      return oneSide && otherSide;
  }
  return false;
}

ExactCost CostOfStep(const MapValues& map, const WalkRules& rules, Cell a, Cell b) {
  const std::int64_t cost = CostOnto(map, rules, b);
  const bool diagonal = a.column != b.column && a.row != b.row;
  return diagonal && rules.rootTwoDiagonals ? ExactCost{0, cost} : ExactCost{cost, 0};
}

CLeastCost::CLeastCost(const MapValues& map, const WalkRules& rules, Cell from)
    : m_costs(map.size()), m_steps(map.size(), -1) {
  if (!Open(map, rules, from)) return;
  std::vector<bool> done(map.size(), false);
  m_costs[MapIndexOf(from)] = ExactCost{};
  for (;;) {
    // The cheapest tile not yet done, by a look at every tile.
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < map.size(); ++i) {
      // Tiles without a cost are passed over, and among equal costs the lowest index wins.
      if (!done[i] && m_costs[i] && (!next || Cheaper(*m_costs[i], *m_costs[*next]))) next = i;
    }
    // Whatever is left was never reached and keeps its empty cost.
    if (!next) break;
    // Final from here on: every step costs more than nothing, so no later route can be cheaper.
    done[*next] = true;
    const Cell a{static_cast<int>(*next) % kColumns, static_cast<int>(*next) / kColumns};
    for (int dc = -1; dc <= 1; ++dc) {
      for (int dr = -1; dr <= 1; ++dr) {
        const Cell b{a.column + dc, a.row + dr};
        if (!MayStep(map, rules, a, b)) continue;
        const ExactCost step = CostOfStep(map, rules, a, b);
        const ExactCost through{m_costs[*next]->units + step.units, m_costs[*next]->roots + step.roots};
        std::optional<ExactCost>& known = m_costs[MapIndexOf(b)];
        if (!known || Cheaper(through, *known)) known = through;
      }
    }
  }
  // The fewest steps, by a walk outward one step at a time.
  std::deque<Cell> ring{from};
  // Counted in a walk of its own, because the cheapest route may take more steps than the shortest
  // one.
  m_steps[MapIndexOf(from)] = 0;
  while (!ring.empty()) {
    const Cell a = ring.front();
    ring.pop_front();
    for (int dc = -1; dc <= 1; ++dc) {
      for (int dr = -1; dr <= 1; ++dr) {
        const Cell b{a.column + dc, a.row + dr};
        // The queue hands tiles out in order of distance, so the first visit already has the
        // fewest steps.
        if (!MayStep(map, rules, a, b) || m_steps[MapIndexOf(b)] >= 0) continue;
        m_steps[MapIndexOf(b)] = m_steps[MapIndexOf(a)] + 1;
        ring.push_back(b);
      }
    }
  }
}

std::optional<ExactCost> CLeastCost::CostTo(Cell to) const {
  if (!IsOnMap(to)) return std::nullopt;
  return m_costs[MapIndexOf(to)];
}

std::optional<std::int32_t> CLeastCost::StepsTo(Cell to) const {
  if (!IsOnMap(to) || m_steps[MapIndexOf(to)] < 0) return std::nullopt;
  return m_steps[MapIndexOf(to)];
}

}  // namespace test_map
