#include <cassert>
#include <iterator>
#include <limits>

#include "neighbour_order.h"
#include "pathfinder.h"

namespace {

// The border ring takes one cell at either end of each row and column.
constexpr std::int32_t kBorderCells = CPathfinder::kGridColumns - CPathfinder::kMapColumns;

}  // namespace

void CPathfinder::BuildGrid(const std::int32_t* map, std::int32_t threshold) {
  m_nCols = kGridColumns;
  m_nRows = kGridRows;
  m_nCells = m_nRows * m_nCols;
  m_pTiles = std::make_unique_for_overwrite<std::int32_t[]>(static_cast<std::size_t>(m_nCells));
  MarkBorder();

  std::int32_t k = 0;
  std::int32_t cell = m_nCols + 1;
  for (std::int32_t row = 0; row < m_nRows - kBorderCells; ++row) {
    for (std::int32_t column = 0; column < m_nCols - kBorderCells; ++column) {
      if (map[k] >= threshold) {
        m_pTiles[cell] = 1;
      }
      ++k;
      ++cell;
    }
    cell += kBorderCells;  // past the right border of this row and the left border of the next
  }
  BuildNeighbourMasks();
}

void CPathfinder::MarkBorder() {
  for (std::int32_t i = 0; i < m_nCells; ++i) {
    m_pTiles[i] = 0;
  }
  for (std::int32_t i = 0; i < m_nCols; ++i) {
    m_pTiles[i] = 1;
  }
  for (std::int32_t row = 1; row < m_nRows - 1; ++row) {
    m_pTiles[row * m_nCols] = 1;
    m_pTiles[row * m_nCols + m_nCols - 1] = 1;
  }
  for (std::int32_t i = (m_nRows - 1) * m_nCols; i < m_nCells; ++i) {
    m_pTiles[i] = 1;
  }
}

void CPathfinder::BuildNeighbourMasks() {
  // The grid never changes, so which neighbours of a cell are walkable is
  // known once and for all: the answers IsWalkable gives at their centres.
  // Only map cells hold nodes; their neighbours all lie inside the grid.
  static_assert(std::size(kNeighbourOrder) <= std::numeric_limits<std::uint8_t>::digits, "a bit per neighbour");
  m_pNeighbourMasks = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(m_nCells));
  for (std::int32_t row = 0; row < m_nRows - kBorderCells; ++row) {
    for (std::int32_t column = 0; column < m_nCols - kBorderCells; ++column) {
      const std::int32_t x = column * kTileSize + kTileSize / 2;
      const std::int32_t y = row * kTileSize + kTileSize / 2;
      std::uint8_t mask = 0;
      for (std::size_t i = 0; i < std::size(kNeighbourOrder); ++i) {
        const NeighbourStep& step = kNeighbourOrder[i];
        // The search finds the neighbour's cell by its offset alone.
        assert(TileIndex(x + step.dx, y + step.dy) == TileIndex(x, y) + step.CellOffset());
        mask = static_cast<std::uint8_t>(mask | (IsWalkable(x + step.dx, y + step.dy) << i));
      }
      m_pNeighbourMasks[TileIndex(x, y)] = mask;
    }
  }
}
