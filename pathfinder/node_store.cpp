#include <algorithm>

#include "pathfinder.h"

// The operations that run per node or per neighbour (lookups, insertion,
// closing, push and pop) are in pathfinder_inline.h.

void CPathfinder::SeedOpen(PathNode* origin) {
  m_pOpen->next = origin;
  m_openRuns.Seed(origin);
  m_pCellLists[origin->tile] = NodeList::kOpen;
  m_pCellNodes[origin->tile] = origin;
}

void CPathfinder::ReleaseNodes() {
  if (m_pOpen == nullptr && m_pClosed == nullptr) {
    return;
  }
  // Every node and both heads came from the arena, so they go in one step,
  // and the index forgets them with them.
  m_nodeArena.ReleaseAll();
  std::fill_n(m_pCellLists.get(), m_nCells, NodeList::kNone);
  m_openRuns.Clear();
  m_pOpen = nullptr;
  m_pClosed = nullptr;
}
