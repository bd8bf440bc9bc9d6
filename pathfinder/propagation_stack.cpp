#include "pathfinder/propagation_stack.h"

#include <algorithm>

namespace {

constexpr std::size_t kFirstCapacity = 16;  // entries; the block doubles from there

}  // namespace

void CPropagationStack::CBlock::Grow(std::size_t depth) {
  // Doubling keeps the copies few, and the block within twice the deepest
  // the stack has been.
  const std::size_t grown = std::max(kFirstCapacity, 2 * m_nCapacity);
  auto entries = std::make_unique_for_overwrite<PathNode*[]>(grown);
  std::copy_n(m_pEntries.get(), depth, entries.get());
  m_pEntries = std::move(entries);
  m_nCapacity = grown;
}
