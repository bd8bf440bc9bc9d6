#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "pathfinder/path_node.h"

// OPEN: nodes in ascending order of f at insertion, the newest first among
// equals, and never re-sorted. A node's f may fall while it is on OPEN (a
// shorter route found), but never rise. A new node goes in front of the
// first node, from the front, whose f is not smaller than its own.
//
// Most searches keep OPEN short, and put most new nodes at its front or
// near it: then OPEN is an array of small entries, its front last, so that
// taking the first is one step and a new node moves only the few entries
// it passes. An entry holds its node's f as it was when the entry last
// looked: never below the node's own, since f only falls. So an entry whose
// f is below the key is passed without reaching its node, and only the one
// the walk stops at is checked against its node. The nodes' links are
// written when someone asks for the list (Head).
//
// A search that floods the map grows OPEN long and inserts deep into it;
// there an array would move too many entries. Once the array is full, OPEN
// becomes the nodes' links for the rest of the search, cut into runs of
// consecutive nodes, each with a bound that no f in it exceeds, so that an
// insertion passes a run whose bound is below its key in one step and walks
// only the run that may hold its place. The links are the authority for
// order then: the runs only say where to start walking. A bound once true
// stays true, since f only falls; a loose one costs a walk, after which it
// is tightened.
class COpenList {
  struct Entry {
    std::int32_t f;     // the node's f when last looked at: at or above its own
    std::int32_t tile;  // the node's, so that a search reads its cell without waiting for the node
    PathNode* node;
  };

 public:
  COpenList();
  COpenList(const COpenList&) = delete;
  COpenList& operator=(const COpenList&) = delete;

  // OPEN as a search works on it: the array's size and which form OPEN has,
  // copied into a local, where they stay in registers while the search
  // writes nodes, any of which might, for all the compiler knows, overwrite
  // the list's own copies. Kept back with Keep.
  class CLocal {
   public:
    [[nodiscard]] bool IsEmpty() const { return m_bLinked ? m_pList->m_head.next == nullptr : m_nSize == 0; }
    // Puts `node` in front of the first node, from the front, whose f is not
    // smaller than its own, or last; the node is on no list. Its tile and f
    // are given as the caller has them.
    [[gnu::always_inline]] inline void Insert(PathNode* node, std::int32_t tile, std::int32_t f);
    // Takes the first node off and returns it, and its tile; OPEN must not
    // be empty.
    [[nodiscard]] PathNode* TakeFirst(std::int32_t& tile) {
      assert(!IsEmpty());
      if (!m_bLinked) [[likely]] {
        const Entry& first = m_pEntries[--m_nSize];
        tile = first.tile;
        return first.node;
      }
      PathNode* first = m_pList->TakeFirstLinked();
      tile = first->tile;
      return first;
    }

   private:
    friend class COpenList;
    CLocal(COpenList* list, Entry* entries, std::size_t size, bool linked)
        : m_pList(list), m_pEntries(entries), m_nSize(size), m_bLinked(linked) {}

    // The walk when the entry stopped at has a node whose f fell below the
    // key; the entries above `at` have moved up by one. Static, so that
    // the local's address never leaves the search.
    static void WalkFallen(Entry* entries, std::size_t at, Entry entry);

    COpenList* m_pList;
    Entry* m_pEntries;
    std::size_t m_nSize;
    bool m_bLinked;
  };
  [[nodiscard]] CLocal Local() { return {this, m_pEntries.get(), m_nSize, m_bLinked}; }
  void Keep(const CLocal& local) {
    m_nSize = local.m_nSize;
    m_bLinked = local.m_bLinked;
  }

  void Clear();
  [[nodiscard]] bool IsEmpty() const { return Local().IsEmpty(); }
  // The same, on the list itself, through a local of their own.
  void Insert(PathNode* node) {
    CLocal local = Local();
    local.Insert(node, node->tile, node->f);
    Keep(local);
  }
  [[nodiscard]] PathNode* TakeFirst() {
    CLocal local = Local();
    std::int32_t tile;
    PathNode* first = local.TakeFirst(tile);
    Keep(local);
    return first;
  }

  // For programs that show a search: the head, whose `next` leads through
  // OPEN in its order. While OPEN is an array the nodes' links are written
  // first, so a view taken between two changes to OPEN holds until the next.
  [[nodiscard]] const PathNode* Head() const;

  // The most nodes OPEN holds as an array: beyond, an insertion would pass
  // too many entries.
  static constexpr std::size_t kArrayLength = 128;

 private:
  [[nodiscard]] CLocal Local() const { return {const_cast<COpenList*>(this), m_pEntries.get(), m_nSize, m_bLinked}; }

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

  // The array's nodes, linked in its order and cut into runs.
  void Link(Entry* entries, std::size_t size);
  inline void InsertLinked(PathNode* node);
  [[nodiscard]] inline PathNode* TakeFirstLinked();
  void InsertBehindFirst(PathNode* node);
  void AppendLast(PathNode* node);
  void Split(std::size_t index);

  std::unique_ptr<Entry[]> m_pEntries;  // OPEN from its last node to its first, while unlinked
  std::size_t m_nSize = 0;
  bool m_bLinked = false;               // whether the links are OPEN, and the array is unused
  mutable PathNode m_head{};            // only `next` is used
  // Back to front, covering the whole linked list, so the first node of OPEN
  // is in the last run. Entry 0 holds no nodes and a bound no key exceeds:
  // it stops every scan, which then needs no test for running out of runs.
  std::vector<Run> m_runs;
};

// Insert and TakeFirst run once per node of a search; defined here so that
// the search inlines them.

void COpenList::CLocal::Insert(PathNode* node, std::int32_t tile, std::int32_t f) {
  if (m_bLinked) [[unlikely]] {
    m_pList->InsertLinked(node);
    return;
  }
  const Entry entry{f, tile, node};
  Entry* const entries = m_pEntries;
  std::size_t at = m_nSize++;
  // One compare and one move per entry passed, as an insertion sort steps.
  while (at != 0 && entries[at - 1].f < entry.f) {
    entries[at] = entries[at - 1];
    --at;
  }
  // The entry stopped at is not below the key; its node's f may be, if it fell.
  if (at != 0 && entries[at - 1].node->f < entry.f) [[unlikely]] {
    WalkFallen(entries, at, entry);
  } else {
    entries[at] = entry;
  }
  if (m_nSize == kArrayLength) [[unlikely]] {
    m_pList->Link(entries, m_nSize);
    m_nSize = 0;
    m_bLinked = true;
  }
}

void COpenList::InsertLinked(PathNode* node) {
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

PathNode* COpenList::TakeFirstLinked() {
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
