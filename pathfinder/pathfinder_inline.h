#pragma once

// The grid's and the path cursor's operations of CPathfinder, which run
// once per neighbour, per node or per path step: defined where every caller
// can inline them, since a call for each would cost as much as the work.

#include "pathfinder.h"

std::int32_t CPathfinder::TileIndex(std::int32_t x, std::int32_t y) const {
  // The shift rounds toward minus infinity, so x = -8 (the left neighbour of
  // column 0) falls on the border column rather than on column 0. The sum is
  // formed in 64 bits so that no int overflows; outside the grid's range the
  // result names no meaningful cell.
  const std::int64_t row = static_cast<std::int64_t>(y >> kTileShift) + 1;
  const std::int64_t column = static_cast<std::int64_t>(x >> kTileShift) + 1;
  return static_cast<std::int32_t>(row * m_nCols + column);
}

std::int32_t CPathfinder::IsWalkable(std::int32_t x, std::int32_t y) const {
  if (x < kMinPixel || x > kMaxPixelX || y < kMinPixel || y > kMaxPixelY) {
    return 0;
  }
  return IsWalkableCell(TileIndex(x, y));
}

std::int32_t CPathfinder::IsWalkableCell(std::int32_t tile) const { return m_pTiles[tile] == 0 ? 1 : 0; }

std::int32_t CPathfinder::AtPathEnd() const {
  if (m_bHasPath == 0) {
    return 1;
  }
  return m_pPath->parent == nullptr ? 1 : 0;
}

void CPathfinder::StepPath() { m_pPath = m_pPath->parent; }

std::int32_t CPathfinder::PathX() const { return m_pPath->x; }

std::int32_t CPathfinder::PathY() const { return m_pPath->y; }
