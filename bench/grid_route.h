#pragma once

// The route a grid search leaves behind it: from the destination back
// through each cell's parent (by bordered cell, -1 where the route ends) to
// the start, as the peers report it.

#include <cstdint>
#include <span>
#include <vector>

#include "search_outcome.h"
#include "tests/support/maps/test_map.h"

template <typename Parent>
[[nodiscard]] GridSearchOutcome RouteOutcome(std::span<const Parent> parents, std::int32_t to) {
  GridSearchOutcome outcome{true, 0, 0};
  for (std::int32_t cell = to; cell >= 0; cell = parents[static_cast<std::size_t>(cell)]) {
    const test_map::Cell position = TileOfCell(cell);
    outcome.checksum += position.column + position.row;
    ++outcome.cells;
  }
  return outcome;
}

template <typename Parent>
[[nodiscard]] std::vector<test_map::Cell> RouteCells(std::span<const Parent> parents, std::int32_t to) {
  std::vector<test_map::Cell> path;
  for (std::int32_t cell = to; cell >= 0; cell = parents[static_cast<std::size_t>(cell)]) {
    path.push_back(TileOfCell(cell));
  }
  return path;
}
