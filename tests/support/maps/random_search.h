#pragma once

#include <random>

#include "pathfinder/random_map.h"
#include "tests/support/maps/test_map.h"

namespace test_map {

// A request that is sure to search: a map with about `densityPercent` in a
// hundred of its tiles blocked, and two different tiles, both floor, to
// search between.
struct RandomSearch {
  MapValues map;
  Cell from;
  Cell to;
};

[[nodiscard]] RandomSearch DrawRandomSearch(std::mt19937& random, int densityPercent);
// A share such as 0.3 would be taken as 0 percent.
RandomSearch DrawRandomSearch(std::mt19937& random, double) = delete;

}  // namespace test_map
