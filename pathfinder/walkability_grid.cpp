#include "pathfinder.h"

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
