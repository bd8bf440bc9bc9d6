#pragma once

#include <random>

#include "tests/support/maps/test_map.h"

// A seeded map with about `blockedShare` of its tiles blocked, values 1 to 9
// so that every tile of the strip shows.
[[nodiscard]] test_map::MapValues RandomMap(std::mt19937& random, double blockedShare);
