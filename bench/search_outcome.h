#pragma once

#include <cstdint>

// What one search found, reduced to numbers every search can be checked on.
struct GridSearchOutcome {
  bool found;
  std::int32_t cells;     // positions on the path, both ends included
  std::int64_t checksum;  // a sum over the path's positions, so that the reading is not optimised away
};
