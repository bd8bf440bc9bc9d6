#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "search_outcome.h"
#include "tests/support/maps/test_map.h"

// A textbook A* with a binary heap (std::priority_queue), the way a search
// is usually written for a grid: the same estimate as the path request (the
// squared pixel distance between cell centres), unit steps, the same
// walkable neighbours with no corner rule, and stale heap entries skipped
// when they come up. A cell whose cost falls after its expansion goes back
// on the heap and is expanded again. Per-cell arrays are made once; each
// search clears them and pays for the heap operations and the reading of
// the path.
class CGridHeapSearch {
 public:
  explicit CGridHeapSearch(const test_map::MapValues& map);

  // Searches from `from` until `to` comes off the heap, then reads the path
  // from `to` back to `from`, as the path request does from its start.
  [[nodiscard]] GridSearchOutcome Search(test_map::Cell from, test_map::Cell to);

  // The cells of the path the last search found, from `to` to `from`;
  // none when it found none.
  [[nodiscard]] std::vector<test_map::Cell> LastPath() const;

 private:
  // Ordered as the pair (f, cell), the smallest on top; g tells whether
  // the entry is stale.
  struct Entry {
    std::int32_t f;
    std::int32_t cell;
    std::int32_t g;
    bool operator>(const Entry& other) const { return f != other.f ? f > other.f : cell > other.cell; }
  };

  std::vector<std::uint8_t> m_floor;    // by bordered cell, 1 for floor; the ring around the map is 0
  std::vector<std::int32_t> m_costs;    // by bordered cell: g, or none reached yet
  std::vector<std::int32_t> m_parents;  // by bordered cell: the cell one step nearer `from`
  // std::priority_queue keeps its container to itself; emptying it in
  // place lets every search reuse the capacity of the ones before.
  class CEntryHeap : public std::priority_queue<Entry, std::vector<Entry>, std::greater<>> {
   public:
    void Clear() { c.clear(); }
  };

  CEntryHeap m_heap;
  std::int32_t m_nFrom = -1;
  std::int32_t m_nTo = -1;
  bool m_bFound = false;
};
