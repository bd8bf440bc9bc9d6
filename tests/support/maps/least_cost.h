#pragma once

// The tests' own least costs between two tiles under the rules a learner
// may choose, worked out from the map's values alone by a plain Dijkstra:
// from the start outward, the unvisited tile of least cost taken by a scan
// of every tile, each step paying what the tile it enters costs (times the
// square root of two for a diagonal where the rules say so). It shares
// nothing with the searches under test, not even their idea of a rule set
// (WalkRules is its own), so that it can judge them.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/support/maps/test_map.h"

namespace test_map {

struct WalkRules {
  enum class Corners : std::uint8_t { kCut, kNoSqueeze, kNoCut };
  bool fourMoves = false;
  Corners corners = Corners::kCut;
  bool rootTwoDiagonals = false;
  // Per digit: what a step onto it costs, 0 where it blocks. Floor is 1.
  std::array<std::int32_t, 10> costs{1};
};

// A cost `units` + `roots` times the square root of two.
struct ExactCost {
  std::int64_t units = 0;
  std::int64_t roots = 0;
  friend bool operator==(const ExactCost&, const ExactCost&) = default;
};
// Whether a costs less than b, exactly.
[[nodiscard]] bool Cheaper(const ExactCost& a, const ExactCost& b);

// Whether a route may step from `a` onto its neighbour `b` under `rules`.
[[nodiscard]] bool MayStep(const MapValues& map, const WalkRules& rules, Cell a, Cell b);
// What that step costs.
[[nodiscard]] ExactCost CostOfStep(const MapValues& map, const WalkRules& rules, Cell a, Cell b);

class CLeastCost {
 public:
  CLeastCost(const MapValues& map, const WalkRules& rules, Cell from);

  // Nothing when `to` is off the map, blocked, or not joined to `from`.
  [[nodiscard]] std::optional<ExactCost> CostTo(Cell to) const;
  // The fewest steps of any route, whatever they cost.
  [[nodiscard]] std::optional<std::int32_t> StepsTo(Cell to) const;

 private:
  std::vector<std::optional<ExactCost>> m_costs;
  std::vector<std::int32_t> m_steps;
};

}  // namespace test_map
