#pragma once

// Which floor cells a path can join. A path steps to any of a cell's eight
// neighbours, a diagonal step whatever lies beside it, as the search moves.

#include <vector>

#include "tests/support/maps/test_map.h"

namespace test_map {

inline constexpr int kNoArea = -1;

struct FloorAreas {
  std::vector<int> areaOf;  // by IndexOf: the area a floor cell lies in, kNoArea for a blocked cell
  std::vector<int> sizes;   // cells in each area, the areas in the order of their first cells
};

[[nodiscard]] FloorAreas FindFloorAreas(const MapValues& values);

// Whether a path over floor joins the two cells: false when either is
// blocked, true from a floor cell to itself. Both cells must lie on the map.
[[nodiscard]] bool Joins(const FloorAreas& areas, Cell from, Cell to);

// The same on the map itself, for a single question.
[[nodiscard]] bool Reaches(const MapValues& values, Cell from, Cell to);

}  // namespace test_map
