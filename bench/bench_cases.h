#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pathfinder/pathfinder.h"

using BenchMap = std::array<std::int32_t, CPathfinder::kMapCells>;

// A map cell by column and row.
struct BenchCell {
  std::int32_t column;
  std::int32_t row;
};

// One request measured on both searches: the same map and the same end points.
struct BenchCase {
  const char* name;
  BenchMap map;
  BenchCell start;
  BenchCell destination;
  bool reachable;  // false where the search must run out of candidates
};

// The cases in the order they are reported.
[[nodiscard]] const std::vector<BenchCase>& BenchCases();

// Pixel centre of a cell, as a press on it gives after snapping.
[[nodiscard]] std::int32_t CentreX(BenchCell cell);
[[nodiscard]] std::int32_t CentreY(BenchCell cell);
