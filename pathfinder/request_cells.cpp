/*
 * Snaps both ends of a request to tile centres and judges it from those.
 */
#include "pathfinder/request_cells.h"

RequestCells ClassifyRequest(const CWalkabilityGrid& grid, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                             std::int32_t dy) {
  const PixelPoint start{SnapToCentre(sx), SnapToCentre(sy)};
  const PixelPoint destination{SnapToCentre(dx), SnapToCentre(dy)};
  // With both ends blocked, the refusal names the destination, which is checked first.
  return {CellAtPixel(start), CellAtPixel(destination), grid.RefusalOf(start, destination)};
}
