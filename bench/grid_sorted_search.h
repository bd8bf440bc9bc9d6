#pragma once

#include <cstdint>
#include <vector>

#include "search_outcome.h"
#include "tests/support/maps/test_map.h"

// The textbook A* at its quickest on short requests: OPEN is an array of
// inline keys kept sorted, the best at the back, so that taking it is a pop
// and a new entry, which usually belongs near the best, moves only the few
// entries it passes. The path request's estimate (the squared pixel
// distance between cell centres), unit steps, its walkable neighbours with
// no corner rule, and its tie rule: equal f, the newest first. A shorter
// route puts its cell on OPEN again, closed or not; the entry it replaces
// is skipped when it comes up. Cells are bordered, so no neighbour needs a
// range test, and stamped rather than cleared: a search starts without
// touching the grid.
class CGridSortedSearch {
 public:
  explicit CGridSortedSearch(const test_map::MapValues& map);

  // Searches from `from` until `to` comes off OPEN, then reads the path
  // from `to` back to `from`, as the path request does from its start.
  [[nodiscard]] GridSearchOutcome Search(test_map::Cell from, test_map::Cell to);

  // The cells of the path the last search found, from `to` to `from`;
  // none when it found none.
  [[nodiscard]] std::vector<test_map::Cell> LastPath() const;

 private:
  // A cell's state in one word: this search's stamp above the g bits, so
  // that "reached by a route shorter than g" is one compare of the word
  // with the stamp and g. A stamp counts down from search to search, so
  // the words left by earlier searches are larger than any of this one:
  // not reached. Walls hold 0, below every route, and are never entered.
  using Word = std::uint32_t;
  static constexpr int kGBits = 11;  // a g never exceeds the 1200 cells of the map
  static constexpr Word kGMask = (Word{1} << kGBits) - 1;
  static constexpr Word kFirstStamp = ~Word{0} >> kGBits;

  // The entry of OPEN: f above the cell and the word it was queued with,
  // so that comparing entries compares f alone where it has to, and an
  // entry is stale when its cell's word has changed since.
  using Entry = std::uint64_t;

  void Restamp();

  std::vector<Word> m_words;            // by bordered cell
  std::vector<std::int16_t> m_parents;  // by bordered cell: the cell one step nearer `from`
  std::vector<Entry> m_open;            // sorted by f, descending; the newest last among equals
  Word m_nStamp = kFirstStamp + 1;      // the next search takes one less
  std::int32_t m_nFrom = -1;
  std::int32_t m_nTo = -1;
  bool m_bFound = false;
};
