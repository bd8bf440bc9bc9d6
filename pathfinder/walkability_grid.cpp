#include "pathfinder/walkability_grid.h"

#include <utility>

#include "pathfinder/library_gaps.h"

namespace {

// The border ring takes one cell at either end of each row and column.
constexpr std::int32_t kBorderCells = kGridColumns - kMapColumns;

}  // namespace

CWalkabilityGrid::CWalkabilityGrid(const std::int32_t* map, std::int32_t threshold) {
  auto cells = std::make_shared<Cells>();
  cells->tiles = MakeUniqueForOverwrite<std::int32_t[]>(static_cast<std::size_t>(m_nCells));
  m_pTiles = cells->tiles.get();
  m_pCells = std::move(cells);
  BuildGrid(map, threshold);
}

void CWalkabilityGrid::BuildGrid(const std::int32_t* map, std::int32_t threshold) {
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
}

void CWalkabilityGrid::MarkBorder() {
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
