#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

#include "pathfinder/path_node.h"

// The nodes whose shorter route has yet to reach their children: last in,
// first out. A stack lives for one propagation, in a local, so that its top
// stays in a register; the memory it grows into outlives it (CBlock), so
// that the next propagation finds it grown.
class CPropagationStack {
 public:
  class CBlock {
   public:
    CBlock() = default;
    CBlock(const CBlock&) = delete;
    CBlock& operator=(const CBlock&) = delete;

   private:
    friend class CPropagationStack;
    // Room for more entries, the first `depth` kept.
    void Grow(std::size_t depth);

    std::unique_ptr<PathNode*[]> m_pEntries;
    std::size_t m_nCapacity = 0;
  };

  explicit CPropagationStack(CBlock& block) : m_block(block) { Take(0); }
  ~CPropagationStack() { assert(IsEmpty()); }
  CPropagationStack(const CPropagationStack&) = delete;
  CPropagationStack& operator=(const CPropagationStack&) = delete;

  void Push(PathNode* node) {
    if (m_pTop == m_pEnd) [[unlikely]] {
      Grow();
    }
    *m_pTop++ = node;
  }
  [[nodiscard]] bool IsEmpty() const { return m_pTop == m_pBase; }
  [[nodiscard]] PathNode* Pop() {
    assert(!IsEmpty());
    return *--m_pTop;
  }

 private:
  void Take(std::size_t depth) {
    m_pBase = m_block.m_pEntries.get();
    m_pTop = m_pBase + depth;
    m_pEnd = m_pBase + m_block.m_nCapacity;
  }
  // Inline, and the block's growth out of line: the stack's own address
  // never leaves this code, so its pointers can live in registers.
  void Grow() {
    const auto depth = static_cast<std::size_t>(m_pTop - m_pBase);
    m_block.Grow(depth);
    Take(depth);
  }

  CBlock& m_block;
  PathNode** m_pBase;
  PathNode** m_pTop;
  PathNode** m_pEnd;
};
