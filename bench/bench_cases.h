#pragma once

#include <vector>

#include "tests/support/maps/test_map.h"

// One request measured on both searches: the same map and the same end points.
struct BenchCase {
  const char* name;
  test_map::MapValues map;
  test_map::Cell start;
  test_map::Cell destination;
  bool reachable;  // false where the search must run out of candidates
};

// The cases in the order they are reported.
[[nodiscard]] const std::vector<BenchCase>& BenchCases();
