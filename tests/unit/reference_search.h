#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "path_reading.h"

// A second, plainly written model of the path request, built on arrays and
// indices instead of linked lists: same rules, different mechanics. Tests
// compare the pathfinder against it request by request.
struct ReferenceResult {
  bool found = false;
  bool exhausted = false;  // the search ran out of candidates
  std::vector<Position> path;
  std::int32_t startG = 0;
};

[[nodiscard]] ReferenceResult ReferencePath(const MapValues& map, std::int32_t sx, std::int32_t sy,
                                            std::int32_t dx, std::int32_t dy);
