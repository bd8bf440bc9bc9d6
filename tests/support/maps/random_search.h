#pragma once

#include <random>

#include "tests/support/maps/test_map.h"

namespace test_map {

// A request that is sure to search: a map with about `blockedShare` of its
// cells blocked, and two different cells, both floor, to search between.
struct RandomSearch {
  MapValues map;
  Cell from;
  Cell to;
};

[[nodiscard]] RandomSearch DrawRandomSearch(std::mt19937& random, double blockedShare);

}  // namespace test_map
