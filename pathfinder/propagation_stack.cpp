#include "pathfinder/propagation_stack.h"

#include <algorithm>

#include "pathfinder/library_gaps.h"

namespace {

constexpr std::size_t kFirstCapacity = 16;  // entries; the memory doubles from there

}  // namespace

void CPropagationStack::GrowMemory(NodeStack& memory, std::size_t depth) {
  // Doubling keeps the copies few, and the memory within twice the deepest
  // the stack has been.
  const std::size_t grown = std::max(kFirstCapacity, 2 * memory.capacity);
  auto entries = MakeUniqueForOverwrite<StackEntry[]>(grown);
  std::copy_n(memory.entries.get(), depth, entries.get());
  memory.entries = std::move(entries);
  memory.capacity = grown;
}
