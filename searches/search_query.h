#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "pathfinder/pathfinder.h"
#include "pathfinder/search_counter.h"
#include "searches/distance_tables.h"
#include "searches/grid_moves.h"
#include "searches/search_answer.h"
#include "searches/search_choice.h"
#include "searches/search_grid.h"
#include "searches/textbook_search.h"

// Asks any of the searches for a path, as a pair of presses at these client
// pixels asks the window program's, and tells each answer's figures: why
// it was refused, the path, the search's counts and time, the fewest steps
// and the least cost possible (from the distance tables of the search's
// rules). `zandrel` is the pathfinder's own search, run exactly as the
// window runs it on the same pixels, handed on unchanged; the others run on
// the same grid from the destination toward the start, under the rules the
// choice carries, and refuse what the pathfinder refuses, but for ends on a
// tile their rules make passable. A query is one thread's: it keeps its own
// pathfinder and search arrays, on the map's shared grid and tables.
class CSearchQuery {
 public:
  // `tables` is not owned, must outlive the query and be the tables of
  // `grid`'s map.
  CSearchQuery(const CSearchGrid& grid, CDistanceTables& tables);
  CSearchQuery(const CSearchQuery&) = delete;
  CSearchQuery& operator=(const CSearchQuery&) = delete;

  // The answer stays valid until the next call. `alsoWatching`, when given,
  // sees the search as well. `zandrel` walks by its own rules whatever the
  // choice carries; another search must take the choice's (RulesProblem).
  const SearchAnswer& Ask(const SearchChoice& choice, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                          std::int32_t dy, CSearchObserver* alsoWatching = nullptr);
  // The request once more with nothing watching, so that the time leaves
  // out the counting and recording of the steps; for `zandrel` the search
  // as the window program runs it.
  [[nodiscard]] std::chrono::nanoseconds TimeUnwatched(const SearchChoice& choice, std::int32_t sx, std::int32_t sy,
                                                       std::int32_t dx, std::int32_t dy);

  // The pathfinder that answers `zandrel`, as the last request left it.
  [[nodiscard]] const CPathfinder& Pathfinder() const { return m_pathfinder; }

 private:
  // The moves and tables of `rules`, kept from the last request under them.
  void UseRules(const SearchRules& rules);
  // The request's cells and, under the rules, whether and why it is refused.
  [[nodiscard]] RequestCells Classify(const SearchChoice& choice, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                                      std::int32_t dy) const;
  // Runs the search with `observer` watching, or nothing (null); true when
  // it found a path. `cells` is the request's classification.
  bool Search(const SearchChoice& choice, const RequestCells& cells, std::int32_t sx, std::int32_t sy,
              std::int32_t dx, std::int32_t dy, CSearchObserver* observer);
  void ReadPath(const SearchChoice& choice);

  CSearchGrid m_grid;
  CDistanceTables& m_tables;
  CPathfinder m_pathfinder;
  CSearchCounter m_counter;
  SearchArrays m_arrays;
  std::shared_ptr<const CMoveGrid> m_pMoves;  // under m_pRuleTables' rules
  CRuleTables* m_pRuleTables;
  std::vector<std::int32_t> m_route;
  SearchAnswer m_answer;
};
