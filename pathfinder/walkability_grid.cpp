#include "pathfinder.h"

namespace {

constexpr std::int32_t kGridColumns = CPathfinder::kMapColumns + 2;
constexpr std::int32_t kGridRows = CPathfinder::kMapRows + 2;

// Pixel positions that address a cell of the bordered grid: the map and the
// one-tile band around it. Outside this range the cell formula would land
// on another row or outside the array.
constexpr std::int32_t kMinPixel = -CPathfinder::kTileSize;
constexpr std::int32_t kMaxPixelX = CPathfinder::kMapColumns * CPathfinder::kTileSize + CPathfinder::kTileSize - 1;
constexpr std::int32_t kMaxPixelY = CPathfinder::kMapRows * CPathfinder::kTileSize + CPathfinder::kTileSize - 1;

constexpr std::int32_t kTileShift = 4;
static_assert((1 << kTileShift) == CPathfinder::kTileSize);

}  // namespace

void CPathfinder::BuildGrid(const std::int32_t* map, std::int32_t threshold) {
  m_nCols = kGridColumns;
  m_nRows = kGridRows;
  m_nCells = m_nRows * m_nCols;
  m_pTiles = std::make_unique_for_overwrite<std::int32_t[]>(static_cast<std::size_t>(m_nCells));
  MarkBorder();

  std::int32_t k = 0;
  std::int32_t cell = m_nCols + 1;
  for (std::int32_t row = 0; row < m_nRows - 2; ++row) {
    for (std::int32_t column = 0; column < m_nCols - 2; ++column) {
      if (map[k] >= threshold) {
        m_pTiles[cell] = 1;
      }
      ++k;
      ++cell;
    }
    cell += 2;  // past the right border of this row and the left border of the next
  }
}

void CPathfinder::MarkBorder() {
  for (std::int32_t i = 0; i < m_nCells; ++i) {
    m_pTiles[i] = 0;
  }
  for (std::int32_t i = 0; i < m_nCols; ++i) {
    m_pTiles[i] = 1;
  }
  for (std::int32_t row = 1; row <= m_nRows - 2; ++row) {
    m_pTiles[row * m_nCols] = 1;
    m_pTiles[row * m_nCols + m_nCols - 1] = 1;
  }
  for (std::int32_t i = (m_nRows - 1) * m_nCols; i < m_nCells; ++i) {
    m_pTiles[i] = 1;
  }
}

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
  return m_pTiles[TileIndex(x, y)] == 0 ? 1 : 0;
}
