#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>

#include "pathfinder.h"

// One of the eight neighbours of a cell: the offset in pixels from the
// cell's centre to the neighbour's, x to the right and y downward.
struct NeighbourStep {
  std::int32_t dx;
  std::int32_t dy;

  // The offset from the cell's grid index to the neighbour's: the grid is
  // row-major, one row of the bordered grid per tile of y.
  [[nodiscard]] constexpr std::int32_t CellOffset() const {
    return (dy / CPathfinder::kTileSize) * CPathfinder::kGridColumns + dx / CPathfinder::kTileSize;
  }
};

// The order in which the search tries the neighbours of a node, which
// decides among equally good paths: up-left, up, up-right, right,
// down-right, down, down-left, left. The grid's neighbour masks number
// their bits in the same order.
inline constexpr std::int32_t kNeighbourStep = CPathfinder::kTileSize;
inline constexpr NeighbourStep kNeighbourOrder[] = {
    {-kNeighbourStep, -kNeighbourStep}, {0, -kNeighbourStep}, {kNeighbourStep, -kNeighbourStep},
    {kNeighbourStep, 0},                {kNeighbourStep, kNeighbourStep}, {0, kNeighbourStep},
    {-kNeighbourStep, kNeighbourStep},  {-kNeighbourStep, 0},
};
static_assert(std::size(kNeighbourOrder) == std::extent_v<decltype(PathNode::children)>,
              "an expansion meets at most one node per children slot");
