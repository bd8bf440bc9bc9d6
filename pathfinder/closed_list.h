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
    CLocal local = Local();
    local.Push(node);
    Keep(local);
  }

  // CLOSED as a search works on it: its first node in a local, as OPEN's
  // size is (COpenList::CLocal), kept back with Keep.
  class CLocal {
   public:
    void Push(PathNode* node) {
      node->next = m_pFirst;
      m_pFirst = node;
    }

   private:
    friend class CClosedList;
    explicit CLocal(PathNode* first) : m_pFirst(first) {}
    PathNode* m_pFirst;
  };
  [[nodiscard]] CLocal Local() const { return CLocal(m_head.next); }
  void Keep(const CLocal& local) { m_head.next = local.m_pFirst; }

  // A read-only view for programs that show a search: the head's `next`
  // leads through CLOSED.
  [[nodiscard]] const PathNode* Head() const { return &m_head; }

 private:
  PathNode m_head{};  // only `next` is used
};
