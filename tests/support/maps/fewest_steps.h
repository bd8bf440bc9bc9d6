#pragma once

// The tests' own fewest steps between two tiles, worked out from the map's
// values alone: eight moves, each one step, floor tiles only, a diagonal
// whatever lies beside it. It relaxes every move until nothing changes, a
// method that shares nothing with the breadth-first search of the code
// under test, so that it can judge that code.

#include <cstdint>
#include <optional>
#include <vector>

#include "tests/support/maps/test_map.h"

namespace test_map {

// The fewest steps from `from` to every tile, by map index; -1 where no
// route leads, and everywhere when `from` is not a floor tile of the map.
class CFewestSteps {
 public:
  CFewestSteps(const MapValues& map, Cell from);

  // Nothing when `to` is off the map, not floor, or not joined to `from`.
  [[nodiscard]] std::optional<std::int32_t> To(Cell to) const;

 private:
  std::vector<std::int32_t> m_steps;
};

// Grid cells, as the code under test names tiles: nothing when either is
// not a map cell.
[[nodiscard]] std::optional<std::int32_t> FewestStepsBetween(const MapValues& map, std::int32_t fromCell,
                                                             std::int32_t toCell);

}  // namespace test_map
