#include "pathfinder/node_pool.h"

#include <algorithm>

#include "pathfinder/library_gaps.h"

CNodePool::CNodePool(std::int32_t cells)
    : m_nCells(cells),
      m_pBlock(MakeUniqueForOverwrite<PathNode[]>(static_cast<std::size_t>(cells))),
      m_pKeys(MakeUniqueForOverwrite<CCells::Key[]>(static_cast<std::size_t>(cells))),
      m_pNodes(std::make_unique<PathNode*[]>(static_cast<std::size_t>(cells))) {
  // A g never exceeds the number of cells, so 2 g + 1 fits the value bits.
  assert(cells >= 0 && 2 * static_cast<CCells::Key>(cells) + 1 < CCells::kValueLimit);
  std::fill_n(m_pKeys.get(), cells, CCells::kUnmet);
  Release();
}

CNodePool::~CNodePool() { ASAN_UNPOISON_MEMORY_REGION(m_pBlock.get(), sizeof(PathNode) * m_nCells); }

void CNodePool::Release() {
  ASAN_POISON_MEMORY_REGION(m_pBlock.get(), sizeof(PathNode) * m_nCells);
  m_nUsed = 0;
  if (--m_nStamp == 0) {
    // Once in a few hundred thousand searches: the stamps start again, and
    // every cell met under an old one is unmet.
    std::replace_if(
        m_pKeys.get(), m_pKeys.get() + m_nCells, [](CCells::Key key) { return key != CCells::kBlocked; },
        CCells::kUnmet);
    m_nStamp = CCells::kLastStamp;
  }
}

void CNodePool::Block(std::int32_t cell) { m_pKeys[cell] = CCells::kBlocked; }
