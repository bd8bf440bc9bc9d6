#include "open_runs.h"

void COpenRuns::Seed(PathNode* node) {
  m_runs.clear();
  Append(node);
}

void COpenRuns::Append(PathNode* node) {
  if (m_runs.empty() || m_runs.back().count >= kRunLength) {
    m_runs.push_back({node, node, 1, node->f});
    return;
  }
  Run& last = m_runs.back();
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
  m_runs[index] = front;
  m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(index) + 1, back);
}
