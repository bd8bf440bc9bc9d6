#include "pathfinder/request_cells.h"

namespace {

constexpr std::int32_t kTile = CPathfinder::kTileSize;

// The request's own snap: division truncates toward zero, so that pixels -15
// to 15 all give the centre 8.
std::int32_t Snap(std::int32_t v) { return (v / kTile) * kTile + kTile / 2; }

// The grid column (or row) that a snapped centre falls in, counted the way
// the grid counts cells: rounding toward minus infinity, border first.
std::int64_t GridIndexOf(std::int32_t centre) {
  const std::int64_t quotient = centre / kTile;
  return quotient - (centre % kTile < 0 ? 1 : 0) + 1;
}

std::int32_t CellOf(const CPathfinder& pathfinder, std::int32_t x, std::int32_t y) {
  const std::int64_t column = GridIndexOf(x);
  const std::int64_t row = GridIndexOf(y);
  if (column < 0 || column >= CPathfinder::kGridColumns || row < 0 || row >= CPathfinder::kGridRows) {
    return kNoCell;
  }
  return pathfinder.TileIndex(x, y);
}

}  // namespace

RequestCells ClassifyRequest(const CPathfinder& pathfinder, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                             std::int32_t dy) {
  sx = Snap(sx);
  sy = Snap(sy);
  dx = Snap(dx);
  dy = Snap(dy);
  RequestCells cells{CellOf(pathfinder, sx, sy), CellOf(pathfinder, dx, dy), RequestRefusal::kNone};
  if (pathfinder.IsWalkable(dx, dy) == 0) {
    cells.refusal = RequestRefusal::kDestinationBlocked;
  } else if (pathfinder.IsWalkable(sx, sy) == 0) {
    cells.refusal = RequestRefusal::kStartBlocked;
  } else if (cells.start == cells.destination) {
    cells.refusal = RequestRefusal::kSameCell;
  }
  return cells;
}
