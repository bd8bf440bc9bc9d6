#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "searches/distance_tables.h"
#include "searches/search_grid.h"
#include "searches/search_query.h"

// A query for each worker of a runner that answers one map's requests on
// several threads (the survey's, the batch's): each worker asks its own
// query, which keeps its own pathfinder and search arrays, while the grid
// and the distance tables are the map's, shared. A worker's query is made
// when the worker first asks for it, on the worker's thread, so that its
// memory is that thread's own and shares no cache line with another's
// (made one after the other on one thread, the queries' memory lay side by
// side: the survey on eight threads spent 5 % more cycles).
class CWorkerQueries {
 public:
  // `tables` is not owned and must outlive the queries; at least one query.
  CWorkerQueries(const CSearchGrid& grid, CDistanceTables& tables, std::size_t workers);
  CWorkerQueries(const CWorkerQueries&) = delete;
  CWorkerQueries& operator=(const CWorkerQueries&) = delete;

  [[nodiscard]] std::size_t Workers() const { return m_queries.size(); }
  // The query of worker `worker`, 0 to Workers() - 1; only that worker's
  // thread asks for it.
  [[nodiscard]] CSearchQuery& operator[](std::size_t worker);

 private:
  CSearchGrid m_grid;
  CDistanceTables& m_tables;
  std::vector<std::unique_ptr<CSearchQuery>> m_queries;
};
