#include "pathfinder.h"

namespace {

PathNode* FindOnList(const PathNode* head, std::int32_t tile) {
  for (PathNode* node = head->next; node != nullptr; node = node->next) {
    if (node->tile == tile) {
      return node;
    }
  }
  return nullptr;
}

void ReleaseList(PathNode*& head) {
  if (head == nullptr) {
    return;
  }
  PathNode* node = head->next;
  while (node != nullptr) {
    PathNode* following = node->next;
    delete node;
    node = following;
  }
  delete head;
  head = nullptr;
}

}  // namespace

PathNode* CPathfinder::NewNode() { return new PathNode{}; }

PathNode* CPathfinder::FindOpen(std::int32_t tile) const { return FindOnList(m_pOpen, tile); }

PathNode* CPathfinder::FindClosed(std::int32_t tile) const { return FindOnList(m_pClosed, tile); }

void CPathfinder::InsertOpen(PathNode* node) {
  // In front of the first node whose f is not smaller: among equal f the
  // newest comes first. Nodes whose f fell after insertion keep their place,
  // so the scan stops at the first one that is not smaller.
  const std::int32_t key = node->f;
  PathNode* prev = m_pOpen;
  PathNode* cur = m_pOpen->next;
  while (cur != nullptr && cur->f < key) {
    prev = cur;
    cur = cur->next;
  }
  node->next = cur;
  prev->next = node;
}

void CPathfinder::PushNode(PathNode* node) {
  auto* entry = new StackEntry{};
  entry->node = node;
  entry->next = m_pStack->top;
  m_pStack->top = entry;
}

PathNode* CPathfinder::PopNode() {
  StackEntry* entry = m_pStack->top;
  m_pStack->top = entry->next;
  PathNode* node = entry->node;
  delete entry;
  return node;
}

void CPathfinder::ReleaseNodes() {
  ReleaseList(m_pOpen);
  ReleaseList(m_pClosed);
}
