#include "pathfinder.h"

CPathfinder::CPathfinder(const std::int32_t* map, std::int32_t threshold)
    : m_pOpen(nullptr),
      m_pClosed(nullptr),
      m_pPath(nullptr),
      m_pStack(std::make_unique<NodeStack>()),
      m_bHasPath(0),
      m_nRows(0),
      m_nCols(0),
      m_nCells(0),
      m_pSpareEntries(nullptr) {
  BuildGrid(map, threshold);
  BuildNeighbourMasks();
  m_pCellLists = std::make_unique<NodeList[]>(static_cast<std::size_t>(m_nCells));
  m_pCellNodes = std::make_unique<PathNode*[]>(static_cast<std::size_t>(m_nCells));
}

CPathfinder::~CPathfinder() {
  ReleaseNodes();
  // The stack is empty outside a propagation, so releasing its header
  // (and the grid) through their owners leaves nothing behind.
}
