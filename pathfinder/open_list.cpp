#include "pathfinder/open_list.h"

#include <algorithm>

#include "pathfinder/library_gaps.h"

COpenList::COpenList() : m_pEntries(MakeUniqueForOverwrite<Entry[]>(kArrayLength)) { Clear(); }

void COpenList::Clear() {
  m_nSize = 0;
  m_head.next = nullptr;
  if (m_bLinked || m_runs.empty()) {
    m_runs.assign(1, Run{nullptr, nullptr, 0, kStopper});
  }
  m_bLinked = false;
}

const PathNode* COpenList::Head() const {
  if (!m_bLinked) {
    PathNode* link = &m_head;
    for (std::size_t at = m_nSize; at != 0; --at) {
      link->next = m_pEntries[at - 1].node;
      link = link->next;
    }
    link->next = nullptr;
  }
  return &m_head;
}

void COpenList::CLocal::WalkFallen(Entry* entries, std::size_t at, Entry entry) {
  const std::int32_t key = entry.f;
  do {
    // The entry takes its node's f, which fell below the key: it is passed.
    Entry& stop = entries[at - 1];
    stop.f = stop.node->f;
    entries[at] = stop;
    --at;
    while (at != 0 && entries[at - 1].f < key) {
      entries[at] = entries[at - 1];
      --at;
    }
  } while (at != 0 && entries[at - 1].node->f < key);
  entries[at] = entry;
}

void COpenList::Link(Entry* entries, std::size_t size) {
  PathNode* link = &m_head;
  for (std::size_t at = size; at != 0; --at) {
    link->next = entries[at - 1].node;
    link = link->next;
  }
  link->next = nullptr;
  // From the back, runs of kRunLength; the first run takes what is left over.
  m_runs.assign(1, Run{nullptr, nullptr, 0, kStopper});
  for (std::size_t from = 0; from < size; from += kRunLength) {
    const std::size_t to = std::min(size, from + kRunLength);
    Run run{entries[to - 1].node, entries[from].node, static_cast<std::int32_t>(to - from), kNoBound};
    for (std::size_t at = from; at < to; ++at) {
      run.bound = std::max(run.bound, entries[at].node->f);
    }
    m_runs.push_back(run);
  }
  m_bLinked = true;
}

void COpenList::InsertBehindFirst(PathNode* node) {
  const std::int32_t key = node->f;
  Run* const end = m_runs.data() + m_runs.size();
  Run* run = end;  // one past the first run of OPEN
  // Each step of both loops is one compare and one branch back, with nothing
  // to count: they are most of an insertion's time.
  for (;;) {
    do {
      --run;
    } while (run->bound < key);
    if (run == m_runs.data()) {
      return AppendLast(node);
    }
    // Walk the run as the plain scan would, from the run's first node held
    // here rather than from the link before it: one load less before the
    // walk's last, unpredictable branch.
    PathNode* const before = run + 1 == end ? &m_head : run[1].last;
    PathNode* const last = run->last;
    PathNode* prev = before;
    PathNode* cur = run->first;
    for (;;) {
      if (cur->f >= key) {
        assert(prev == &m_head || prev->f < key);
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

void COpenList::AppendLast(PathNode* node) {
  PathNode* last = m_runs.size() > 1 ? m_runs[1].last : &m_head;
  assert(last == &m_head || last->f < node->f);
  node->next = nullptr;
  last->next = node;
  if (m_runs.size() == 1 || m_runs[1].count >= kRunLength) {
    m_runs.insert(m_runs.begin() + 1, {node, node, 1, node->f});
    return;
  }
  Run& run = m_runs[1];
  run.last = node;
  ++run.count;
  run.bound = std::max(run.bound, node->f);
}

void COpenList::Split(std::size_t index) {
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
