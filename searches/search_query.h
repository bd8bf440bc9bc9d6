#pragma once

#include <cstdint>

#include "pathfinder/path_query.h"
#include "pathfinder/pathfinder.h"
#include "pathfinder/search_counter.h"
#include "searches/distance_tables.h"
#include "searches/search_choice.h"
#include "searches/search_grid.h"
#include "searches/textbook_search.h"

// Asks any of the searches for a path, as a pair of presses at these client
// pixels asks the window program's: the same refusals, and the same
// answer's figures for every search. `zandrel` is the pathfinder's own
// search, its answer the one the path query gives; the others run on the
// pathfinder's grid from the destination toward the start. The fewest steps
// come from the distance tables.
class CSearchQuery {
 public:
  // Neither is owned; both must outlive the query, and `tables` must have
  // been made on this pathfinder's grid. The pathfinder's observer slot is
  // the query's while a request runs.
  CSearchQuery(CPathfinder& pathfinder, CDistanceTables& tables);
  CSearchQuery(const CSearchQuery&) = delete;
  CSearchQuery& operator=(const CSearchQuery&) = delete;

  // The answer stays valid until the next call. `alsoWatching`, when given,
  // sees the search as well.
  const PathAnswer& Ask(const SearchChoice& choice, std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy,
                        CSearchObserver* alsoWatching = nullptr);

 private:
  // Runs the search with `observer` watching; true when it found a path.
  bool Search(const SearchChoice& choice, std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy,
              CSearchObserver& observer);
  void ReadTextbookPath();

  CPathfinder& m_pathfinder;
  CSearchGrid m_grid;
  CDistanceTables& m_tables;
  CSearchCounter m_counter;
  SearchArrays m_arrays;
  PathAnswer m_answer;
};
