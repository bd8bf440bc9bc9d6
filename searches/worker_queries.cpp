/*
 * Gives each worker its own query, built on the worker's first request and handed back on every
 * later one.
 */
#include "searches/worker_queries.h"

#include <algorithm>

CWorkerQueries::CWorkerQueries(const CSearchGrid& grid, CDistanceTables& tables, std::size_t workers)
    : m_grid(grid), m_tables(tables), m_queries(std::max<std::size_t>(workers, 1)) {}

CSearchQuery& CWorkerQueries::operator[](std::size_t worker) {
  // Slots start null, and at() throws for a worker number past the last one.
  std::unique_ptr<CSearchQuery>& query = m_queries.at(worker);
  if (!query) {
    query = std::make_unique<CSearchQuery>(m_grid, m_tables);
  }
  return *query;
}
