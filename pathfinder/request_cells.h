#pragma once

#include <cstdint>

#include "pathfinder/map_geometry.h"
#include "pathfinder/walkability_grid.h"

struct RequestCells {
  std::int32_t start = kNoCell;  // grid cell of the snapped start, kNoCell off the grid
  std::int32_t destination = kNoCell;
  RequestRefusal refusal = RequestRefusal::kNone;
};

// How `RequestPath` takes these client pixels on this grid: the cells its
// ends snap to, and whether and why it refuses them. It answers for the
// request without running it, so that a caller can say why nothing was
// found, and so that every search refuses what the pathfinder refuses.
[[nodiscard]] RequestCells ClassifyRequest(const CWalkabilityGrid& grid, std::int32_t sx, std::int32_t sy,
                                           std::int32_t dx, std::int32_t dy);
