#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "pathfinder/path_node.h"

// OPEN: nodes linked through `next` in ascending order of f at insertion,
// the newest first among equals, and never re-sorted. A node's f may fall
// while it is on OPEN (a shorter route found), but never rise.
//
// The list is cut into runs of consecutive nodes, each with a bound that no
// f in it exceeds, so that an insertion passes a run whose bound is below its
// key in one step and walks only the run that may hold its place. The links
// stay the authority for order: the runs only say where to start walking.
// A bound once true stays true, since f only falls; a loose one costs a
// walk, after which it is tightened.
class COpenList {
 public:
  COpenList() { Clear(); }
  COpenList(const COpenList&) = delete;
  COpenList& operator=(const COpenList&) = delete;

  void Clear();
  [[nodiscard]] bool IsEmpty() const { return m_head.next == nullptr; }
  // Links `node` in front of the first node, from the front, whose f is not
  // smaller than its own, or last.
  inline void Insert(PathNode* node);
  // Unlinks the first node and returns it; OPEN must not be empty.
  [[nodiscard]] inline PathNode* TakeFirst();

  // A read-only view for programs that show a search: the head's `next`
  // leads through OPEN.
  [[nodiscard]] const PathNode* Head() const { return &m_head; }

 private:
  struct Run {
    PathNode* first;
    PathNode* last;
    std::int32_t count;
    std::int32_t bound;  // no node of the run has a larger f
  };

  // A walk follows links, each load waiting for the one before, while runs
  // are passed in an array: so the runs are short.
  static constexpr std::int32_t kRunLength = 4;
  static constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::min();
  static constexpr std::int32_t kStopper = std::numeric_limits<std::int32_t>::max();

  void InsertBehindFirst(PathNode* node);
  void AppendLast(PathNode* node);
  void Split(std::size_t index);

  PathNode m_head{};  // only `next` is used
  // Back to front, covering the whole list, so the first node of OPEN is in
  // the last run. Entry 0 holds no nodes and a bound no key exceeds: it
  // stops every scan, which then needs no test for running out of runs.
  std::vector<Run> m_runs;
};

// Insert and TakeFirst run once per node of a search; defined here so that
// the search inlines them.

void COpenList::Insert(PathNode* node) {
  PathNode* first = m_head.next;
  // Most new nodes go in front of OPEN's first: a few instructions here; the
  // rest is out of line, where its loops take no registers from the search.
  if (first == nullptr || first->f < node->f) [[unlikely]] {
    return InsertBehindFirst(node);
  }
  Run& run = m_runs.back();
  node->next = first;
  m_head.next = node;
  run.first = node;
  if (++run.count > 2 * kRunLength) [[unlikely]] {
    Split(m_runs.size() - 1);
  }
}

PathNode* COpenList::TakeFirst() {
  PathNode* node = m_head.next;
  Run& run = m_runs.back();
  if (--run.count == 0) {
    m_runs.pop_back();
  } else {
    run.first = node->next;
  }
  m_head.next = node->next;
  return node;
}
