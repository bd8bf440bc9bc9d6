#include "open_runs.h"

void COpenRuns::Insert(PathNode* head, PathNode* node) {
  const std::int32_t key = node->f;
  PathNode* prev = head;
  for (auto at = m_runs.rbegin(); at != m_runs.rend(); ++at) {
    Run& run = *at;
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
        if (run.count > 2 * kRunLength) [[unlikely]] {
          Split(static_cast<std::size_t>(m_runs.rend() - at) - 1);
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

void COpenRuns::Seed(PathNode* node) {
  m_runs.clear();
  Append(node);
}

void COpenRuns::Append(PathNode* node) {
  if (m_runs.empty() || m_runs.front().count >= kRunLength) {
    m_runs.insert(m_runs.begin(), {node, node, 1, node->f});
    return;
  }
  Run& last = m_runs.front();
  last.last = node;
  ++last.count;
  last.bound = std::max(last.bound, node->f);
}

void COpenRuns::Split(std::size_t index) {
  // Walking both halves gives each an exact bound.
  const Run whole = m_runs[index];
  Run front{whole.first, whole.first, kRunLength, kNoBound};
  PathNode* node = whole.first;
  for (std::int32_t i = 0; i < kRunLength; ++i) {
    front.bound = std::max(front.bound, node->f);
    front.last = node;
    node = node->next;
  }
  Run back{node, whole.last, whole.count - kRunLength, kNoBound};
  for (std::int32_t i = 0; i < back.count; ++i) {
    back.bound = std::max(back.bound, node->f);
    node = node->next;
  }
  m_runs[index] = back;
  m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(index) + 1, front);
}
