#include "searches/search_query.h"

#include <cassert>
#include <optional>

#include "pathfinder/path_points.h"
#include "pathfinder/search_observer_pair.h"

CSearchQuery::CSearchQuery(const CSearchGrid& grid, CDistanceTables& tables)
    : m_grid(grid), m_tables(tables), m_pathfinder(grid.Walkability()) {
  assert(tables.Grid().IsSameGrid(grid));
  m_answer.path.reserve(static_cast<std::size_t>(kMapTiles));
}

const PathAnswer& CSearchQuery::Ask(const SearchChoice& choice, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                                    std::int32_t dy, CSearchObserver* alsoWatching) {
  m_answer.cells = ClassifyRequest(m_grid.Walkability(), sx, sy, dx, dy);
  m_tables.Prefetch(m_answer.cells.start, m_answer.cells.destination);
  m_counter.Reset();
  std::optional<CSearchObserverPair> both;
  CSearchObserver* observer = &m_counter;
  if (alsoWatching != nullptr) {
    observer = &both.emplace(m_counter, *alsoWatching);
  }
  const auto begin = std::chrono::steady_clock::now();
  if (choice.kind == SearchKind::kZandrel && alsoWatching == nullptr) {
    // Only counted: the pathfinder's own counting search, with no call per step.
    m_answer.found = m_pathfinder.RequestPath(sx, sy, dx, dy, m_counter) == 1;
  } else {
    m_answer.found = Search(choice, m_answer.cells, sx, sy, dx, dy, observer);
  }
  m_answer.elapsed = std::chrono::steady_clock::now() - begin;

  m_answer.counts = m_counter.Counts();
  ReadPath(choice);
  m_answer.shortestSteps = m_tables.Steps(m_answer.cells.start, m_answer.cells.destination);
  return m_answer;
}

std::chrono::nanoseconds CSearchQuery::TimeUnwatched(const SearchChoice& choice, std::int32_t sx, std::int32_t sy,
                                                     std::int32_t dx, std::int32_t dy) {
  const RequestCells cells = ClassifyRequest(m_grid.Walkability(), sx, sy, dx, dy);
  const auto begin = std::chrono::steady_clock::now();
  static_cast<void>(Search(choice, cells, sx, sy, dx, dy, nullptr));
  return std::chrono::steady_clock::now() - begin;
}

bool CSearchQuery::Search(const SearchChoice& choice, const RequestCells& cells, std::int32_t sx, std::int32_t sy,
                          std::int32_t dx, std::int32_t dy, CSearchObserver* observer) {
  if (choice.kind == SearchKind::kZandrel) {
    m_pathfinder.SetObserver(observer);
    const bool found = m_pathfinder.RequestPath(sx, sy, dx, dy) == 1;
    m_pathfinder.SetObserver(nullptr);
    return found;
  }
  // The pathfinder refuses before it searches; so does every other search.
  return cells.refusal == RequestRefusal::kNone &&
         RunTextbookSearch(choice, m_grid, cells.destination, cells.start, m_arrays,
                           observer != nullptr ? *observer : NoSearchObserver());
}

void CSearchQuery::ReadPath(const SearchChoice& choice) {
  if (choice.kind == SearchKind::kZandrel) {
    ReadPathPoints(m_pathfinder, m_answer.path);
    return;
  }
  m_answer.path.clear();
  if (!m_answer.found) {
    return;
  }
  for (const std::int32_t cell : RouteFrom(m_arrays, m_answer.cells.start)) {
    m_answer.path.push_back(CentreOfCell(cell));
  }
}
