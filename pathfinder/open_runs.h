#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "path_node.h"

// Speeds up the ordered insertion into OPEN without changing where a node
// goes. The list is cut into runs of consecutive nodes, and each run carries
// a bound that no f in it exceeds. The insertion wants the first node, from
// the front, whose f is not smaller than the key; a run whose bound is
// smaller than the key cannot hold it and is passed in one step, and only
// the run that may hold it is walked node by node. The linked list stays
// the authority for order: the runs only say where to start walking.
//
// The bounds rely on f of a node on OPEN only ever falling, as it does when
// the search finds a shorter route: a bound once true stays true. A bound
// that has become loose only costs a walk, after which it is tightened.
class COpenRuns {
 public:
  // No runs: OPEN is empty.
  void Clear() { m_runs.clear(); }
  // `node` is the only node on OPEN.
  void Seed(PathNode* node);
  // Links `node` into the list after `head` in front of the first node
  // whose f is not smaller than its own, or last.
  inline void Insert(PathNode* head, PathNode* node);
  // The first node is about to leave OPEN; call it while that node is still
  // linked to the rest.
  inline void DropFirst();

 private:
  struct Run {
    PathNode* first;
    PathNode* last;
    std::int32_t count;
    std::int32_t bound;  // no node of the run has a larger f
  };

  // Short runs make the walk short, few runs make passing them quick; with
  // the few hundred nodes that OPEN holds at most this balances the two.
  static constexpr std::int32_t kRunLength = 8;
  static constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::min();

  void Split(std::size_t index);
  void Append(PathNode* node);

  std::vector<Run> m_runs;  // front to back, covering the whole list
};

// Insert and DropFirst run once per node of a search; they are defined here
// so that the search inlines them.

void COpenRuns::Insert(PathNode* head, PathNode* node) {
  const std::int32_t key = node->f;
  PathNode* prev = head;
  for (std::size_t index = 0; index < m_runs.size(); ++index) {
    Run& run = m_runs[index];
    if (run.bound < key) {
      prev = run.last;
      continue;
    }
    // Walk the run as the plain scan would; a node whose f fell after its
    // insertion still stops the walk when it is not smaller.
    std::int32_t largest = kNoBound;
    PathNode* cur = run.first;
    for (std::int32_t i = 0; i < run.count; ++i) {
      if (cur->f >= key) {
        assert(prev == head || prev->f < key);
        node->next = cur;
        prev->next = node;
        if (cur == run.first) {
          run.first = node;
        }
        ++run.count;  // the bound still holds: the key is not above it
        if (run.count > 2 * kRunLength) {
          Split(index);
        }
        return;
      }
      largest = std::max(largest, cur->f);
      prev = cur;
      cur = cur->next;
    }
    run.bound = largest;
  }
  // Every node is smaller: the new one goes last.
  assert(prev == head || prev->f < key);
  node->next = nullptr;
  prev->next = node;
  Append(node);
}

void COpenRuns::DropFirst() {
  Run& first = m_runs.front();
  if (--first.count == 0) {
    m_runs.erase(m_runs.begin());
  } else {
    first.first = first.first->next;
  }
}
