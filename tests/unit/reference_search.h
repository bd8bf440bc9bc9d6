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
  // The search's figures, counted where this model does each thing.
  std::int32_t expanded = 0;    // nodes taken from OPEN, the start's included
  std::int32_t inserted = 0;    // nodes put on OPEN, the destination's included
  std::int32_t improved = 0;    // shorter routes found to a node already met
  std::int32_t propagated = 0;  // children whose g fell as such a route was pushed down
  std::int32_t openMax = 0;     // the most nodes OPEN held
};

[[nodiscard]] ReferenceResult ReferencePath(const MapValues& map, std::int32_t sx, std::int32_t sy,
                                            std::int32_t dx, std::int32_t dy);
