#pragma once

#include "pathfinder/path_node.h"

// CLOSED: the expanded nodes linked through `next`, from the one closed last
// to the first.
class CClosedList {
 public:
  CClosedList() = default;
  CClosedList(const CClosedList&) = delete;
  CClosedList& operator=(const CClosedList&) = delete;

  void Clear() { m_head.next = nullptr; }
  void Push(PathNode* node) {
    node->next = m_head.next;
    m_head.next = node;
  }

  // A read-only view for programs that show a search: the head's `next`
  // leads through CLOSED.
  [[nodiscard]] const PathNode* Head() const { return &m_head; }

 private:
  PathNode m_head{};  // only `next` is used
};
