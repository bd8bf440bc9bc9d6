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
  COpenRuns() { Clear(); }
  // No runs: OPEN is empty.
  void Clear();
  // `node` is the only node on OPEN.
  void Seed(PathNode* node);
  // Links `node` into the list after `head` in front of the first node
  // whose f is not smaller than its own, or last. Most new nodes of a
  // search go first, in front of OPEN's first node; that takes a few
  // instructions here. The rest is out of line: inlined into each of the
  // search's eight neighbour steps, its loops took the registers that the
  // far more frequent steps to known neighbours need.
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

  // Short runs make the walk short, few runs make passing them quick. The
  // walk follows links, each load waiting for the one before, while the
  // runs are passed in an array; so the runs are short.
  static constexpr std::int32_t kRunLength = 4;
  static constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::min();
  static constexpr std::int32_t kStopper = std::numeric_limits<std::int32_t>::max();

  void InsertBehindFirst(PathNode* head, PathNode* node);
  void Split(std::size_t index);
  // Links `node` behind every node of OPEN, which are all smaller.
  void AppendLast(PathNode* head, PathNode* node);
  void Append(PathNode* node);

  // Back to front, covering the whole list: the first node of OPEN, which
  // leaves it next, is in the last run. The first entry holds no nodes and
  // a bound no key exceeds: it stands for the end of the list and stops
  // every scan, so the scan needs no test for running out of runs.
  std::vector<Run> m_runs;
};

// Insert and DropFirst run once per node of a search; they are defined
// here so that the search inlines them.

void COpenRuns::Insert(PathNode* head, PathNode* node) {
  PathNode* first = head->next;
  if (first == nullptr || first->f < node->f) [[unlikely]] {
    return InsertBehindFirst(head, node);
  }
  // The first run's bound is not below its first node's f, nor so the key.
  Run& run = m_runs.back();
  node->next = first;
  head->next = node;
  run.first = node;
  if (++run.count > 2 * kRunLength) [[unlikely]] {
    Split(m_runs.size() - 1);
  }
}

void COpenRuns::DropFirst() {
  Run& first = m_runs.back();
  if (--first.count == 0) {
    m_runs.pop_back();
  } else {
    first.first = first.first->next;
  }
}
