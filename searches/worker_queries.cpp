#include "searches/worker_queries.h"

#include <algorithm>

CWorkerQueries::CWorkerQueries(const CSearchGrid& grid, CDistanceTables& tables, std::size_t workers) {
  m_queries.resize(std::max<std::size_t>(workers, 1));
  for (std::unique_ptr<CSearchQuery>& query : m_queries) {
    query = std::make_unique<CSearchQuery>(grid, tables);
  }
}
