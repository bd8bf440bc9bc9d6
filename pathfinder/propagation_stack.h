#pragma once

#include <cassert>
#include <cstddef>
#include <memory>

#include "pathfinder/path_node.h"

// One entry of the propagation stack: a node whose shorter route has yet to
// reach its children.
struct StackEntry {
  PathNode* node;
};

// The propagation stack's memory. The pathfinder keeps it for its whole
// life, so that each propagation finds it as grown as the deepest before.
struct NodeStack {
  std::unique_ptr<StackEntry[]> entries;
  std::size_t capacity = 0;
};

// The propagation stack, last in first out, over a NodeStack. It lives for
// one propagation, in a local, so that its top stays in a register.
class CPropagationStack {
 public:
  explicit CPropagationStack(NodeStack& memory) : m_memory(memory) { Take(0); }
  ~CPropagationStack() { assert(IsEmpty()); }
  CPropagationStack(const CPropagationStack&) = delete;
  CPropagationStack& operator=(const CPropagationStack&) = delete;

  void PushNode(PathNode* node) {
    if (m_pTop == m_pEnd) [[unlikely]] {
      Grow();
    }
    m_pTop++->node = node;
  }
  [[nodiscard]] bool IsEmpty() const { return m_pTop == m_pBase; }
  // The node pushed last; the stack must not be empty.
  [[nodiscard]] PathNode* PopNode() {
    assert(!IsEmpty());
    return (--m_pTop)->node;
  }

 private:
  void Take(std::size_t depth) {
    m_pBase = m_memory.entries.get();
    m_pTop = m_pBase + depth;
    m_pEnd = m_pBase + m_memory.capacity;
  }
  // Inline, and the memory's growth out of line: the stack's own address
  // never leaves this code, so its pointers can live in registers.
  void Grow() {
    const auto depth = static_cast<std::size_t>(m_pTop - m_pBase);
    GrowMemory(m_memory, depth);
    Take(depth);
  }
  // Room for more entries, the first `depth` kept.
  static void GrowMemory(NodeStack& memory, std::size_t depth);

  NodeStack& m_memory;
  StackEntry* m_pBase;
  StackEntry* m_pTop;
  StackEntry* m_pEnd;
};
