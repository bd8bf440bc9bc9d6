#include "pathfinder/node_pool.h"

#include <cstring>

#include "pathfinder/library_gaps.h"

CNodePool::CNodePool(std::int32_t cells)
    : m_nCells(cells),
      m_pKeys(MakeUniqueForOverwrite<CCells::Key[]>(static_cast<std::size_t>(cells))),
      m_pNodes(std::make_unique<PathNode*[]>(static_cast<std::size_t>(cells))) {
  // A g never exceeds the number of cells, so no met cell's key reaches kUnmet.
  assert(cells >= 0 && 2 * cells + 1 < CCells::kUnmet);
  Release();
}

void CNodePool::Release() {
  // Every node came from the arena, so they go in one step.
  m_arena.ReleaseAll();
  std::memset(m_pKeys.get(), CCells::kUnmetByte, static_cast<std::size_t>(m_nCells) * sizeof(CCells::Key));
}
