#pragma once

#include <cstdint>
#include <memory>

#include "search_outcome.h"
#include "tests/support/maps/test_map.h"

// Boost.Graph's astar_search on the map's 8-connected graph of floor cells,
// every step costing 1, with the Chebyshev distance in cells as the
// (admissible) estimate. The graph and the property arrays are built once;
// each search pays only for astar_search itself and the reading of the path.
class CGridGraphSearch {
 public:
  explicit CGridGraphSearch(const test_map::MapValues& map);
  ~CGridGraphSearch();
  CGridGraphSearch(const CGridGraphSearch&) = delete;
  CGridGraphSearch& operator=(const CGridGraphSearch&) = delete;

  // Searches from `from` until `to` is examined, then reads the path from
  // `to` back to `from`. The path request also searches from its
  // destination, so both explore from the same end.
  [[nodiscard]] GridSearchOutcome Search(test_map::Cell from, test_map::Cell to);

 private:
  struct CState;
  std::unique_ptr<CState> m_pState;
};
