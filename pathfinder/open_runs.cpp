#include "open_runs.h"

void COpenRuns::InsertBehindFirst(PathNode* head, PathNode* node) {
  const std::int32_t key = node->f;
  Run* const end = m_runs.data() + m_runs.size();
  Run* run = end;  // one past the first run of OPEN
  // Both loops below are written so that a step is one compare and one
  // branch back, with nothing to count: they are most of an insertion's
  // time, and a step that also jumps or counts costs about twice as much.
  for (;;) {
    do {
      --run;
    } while (run->bound < key);
    if (run == m_runs.data()) {
      return AppendLast(head, node);
    }
    // Walk the run as the plain scan would; a node whose f fell after its
    // insertion still stops the walk when it is not smaller. It starts from
    // the run's first node, held here, rather than from the link of the node
    // before it: one load less before the walk's last, unpredictable branch.
    PathNode* const before = run + 1 == end ? head : run[1].last;
    PathNode* const last = run->last;
    PathNode* prev = before;
    PathNode* cur = run->first;
    for (;;) {
      if (cur->f >= key) {
        assert(prev == head || prev->f < key);
        node->next = cur;
        prev->next = node;
        if (prev == before) {
          run->first = node;
        }
        // The bound still holds: the key is not above it.
        if (++run->count > 2 * kRunLength) [[unlikely]] {
          return Split(static_cast<std::size_t>(run - m_runs.data()));
        }
        return;
      }
      if (cur == last) {
        break;
      }
      prev = cur;
      cur = cur->next;
    }
    // Every node of the run is smaller than the key, though its bound is
    // not: some f fell. The largest f is the tighter bound.
    std::int32_t largest = kNoBound;
    cur = run->first;
    for (std::int32_t i = 0; i < run->count; ++i) {
      largest = std::max(largest, cur->f);
      cur = cur->next;
    }
    run->bound = largest;
  }
}

void COpenRuns::AppendLast(PathNode* head, PathNode* node) {
  // Every node is smaller: the new one goes last.
  PathNode* last = m_runs.size() > 1 ? m_runs[1].last : head;
  assert(last == head || last->f < node->f);
  node->next = nullptr;
  last->next = node;
  Append(node);
}

void COpenRuns::Clear() { m_runs.assign(1, Run{nullptr, nullptr, 0, kStopper}); }

void COpenRuns::Seed(PathNode* node) {
  Clear();
  Append(node);
}

void COpenRuns::Append(PathNode* node) {
  if (m_runs.size() == 1 || m_runs[1].count >= kRunLength) {
    m_runs.insert(m_runs.begin() + 1, {node, node, 1, node->f});
    return;
  }
  Run& last = m_runs[1];
  last.last = node;
  ++last.count;
  last.bound = std::max(last.bound, node->f);
}

void COpenRuns::Split(std::size_t index) {
  // Only the front half is walked, to find where the halves meet; it takes
  // the largest f it met as its bound, and the back half keeps the whole
  // run's, which still holds for it.
  Run& whole = m_runs[index];
  Run front{whole.first, whole.first, kRunLength, kNoBound};
  PathNode* node = whole.first;
  for (std::int32_t i = 0; i < kRunLength; ++i) {
    front.bound = std::max(front.bound, node->f);
    front.last = node;
    node = node->next;
  }
  whole.first = node;
  whole.count -= kRunLength;
  m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(index) + 1, front);
}
