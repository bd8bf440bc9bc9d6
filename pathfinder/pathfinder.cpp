#include "pathfinder.h"

CPathfinder::CPathfinder(const std::int32_t* map, std::int32_t threshold)
    : m_pPath(nullptr), m_bHasPath(0), m_nRows(0), m_nCols(0), m_nCells(0) {
  // The node store starts with an empty stack and no lists.
  BuildGrid(map, threshold);
  m_nodes.IndexCells(m_nCells);
}

CPathfinder::~CPathfinder() {
  // The stack header and the grid go with their owners.
  ReleaseNodes();
}
