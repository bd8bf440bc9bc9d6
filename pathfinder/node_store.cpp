#include "node_store.h"

#include <algorithm>

CNodeStore::CNodeStore()
    : m_pOpen(nullptr),
      m_pClosed(nullptr),
      m_pStack(std::make_unique<NodeStack>()),
      m_nIndexedCells(0) {}

CNodeStore::~CNodeStore() {
  // The stack is empty outside a propagation, so its header, its block and
  // the arena go with their owners and leave nothing behind.
  ReleaseNodes();
}

void CNodeStore::IndexCells(std::int32_t cells) {
  assert(cells >= 0 && 2 * cells + 1 < kUnmetCell);
  m_nIndexedCells = cells;
  m_pCellKeys = std::make_unique_for_overwrite<CellKey[]>(static_cast<std::size_t>(cells));
  std::fill_n(m_pCellKeys.get(), cells, kUnmetCell);
  m_pCellNodes = std::make_unique<PathNode*[]>(static_cast<std::size_t>(cells));
}

void CNodeStore::GrowStack() {
  // Doubling keeps the copies few, and the block stays within twice the
  // deepest the stack has been.
  const std::size_t grown = std::max(kFirstStackCapacity, 2 * m_pStack->capacity);
  auto entries = std::make_unique<StackEntry[]>(grown);
  std::copy_n(m_pStack->entries.get(), m_pStack->depth, entries.get());
  m_pStack->entries = std::move(entries);
  m_pStack->capacity = grown;
}

void CNodeStore::BeginLists() {
  assert(m_pOpen == nullptr && m_pClosed == nullptr && m_pCellKeys != nullptr);
  m_pOpen = NewNode();
  m_pClosed = NewNode();
}

void CNodeStore::SeedOpen(PathNode* origin) {
  m_pOpen->next = origin;
  m_openRuns.Seed(origin);
  IndexOpen(origin);
}

void CNodeStore::ReleaseNodes() {
  if (m_pOpen == nullptr && m_pClosed == nullptr) {
    return;
  }
  // Every node and both heads came from the arena, so they go in one step,
  // and the index by cell forgets them with them.
  m_nodeArena.ReleaseAll();
  std::fill_n(m_pCellKeys.get(), m_nIndexedCells, kUnmetCell);
  m_openRuns.Clear();
  m_pOpen = nullptr;
  m_pClosed = nullptr;
}
