/*
 * Answers one request at a time: it classifies the two pixel positions, runs the chosen search
 * under a counting observer, then fills a single PathAnswer that the next call overwrites.
 * Classification comes first, because the textbook searches and the step lookup take their cells
 * from it. The window program's search is read back from the pathfinder, the others from the links
 * left in the shared arrays.
 */
#include "searches/search_query.h"

#include <chrono>
#include <optional>

#include "pathfinder/path_points.h"
#include "pathfinder/search_observer_pair.h"

CSearchQuery::CSearchQuery(CPathfinder& pathfinder, CDistanceTables& tables)
    : m_pathfinder(pathfinder), m_grid(pathfinder), m_tables(tables) {
  m_answer.path.reserve(static_cast<std::size_t>(kMapTiles));
}

const PathAnswer& CSearchQuery::Ask(const SearchChoice& choice, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                                    std::int32_t dy, CSearchObserver* alsoWatching) {
  m_answer.cells = ClassifyRequest(m_pathfinder, sx, sy, dx, dy);
  m_counter.Reset();
  // Declared outside the branch because `observer` may point into it until the search is over.
  std::optional<CSearchObserverPair> both;
  CSearchObserver* observer = &m_counter;
  if (alsoWatching != nullptr) {
    observer = &both.emplace(m_counter, *alsoWatching);
  }
  const auto begin = std::chrono::steady_clock::now();
  m_answer.found = Search(choice, sx, sy, dx, dy, *observer);
  // The clock covers the search and its observer calls, but neither reading the path nor the table
  // lookup.
  m_answer.elapsed = std::chrono::steady_clock::now() - begin;

  m_answer.counts = m_counter.Counts();
  if (choice.kind == SearchKind::kZandrel) {
    ReadPathPoints(m_pathfinder, m_answer.path);
  } else {
    ReadTextbookPath();
  }
  m_answer.shortestSteps = m_tables.Steps(m_answer.cells.start, m_answer.cells.destination);
  return m_answer;
}

bool CSearchQuery::Search(const SearchChoice& choice, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                          std::int32_t dy, CSearchObserver& observer) {
  if (choice.kind == SearchKind::kZandrel) {
    m_pathfinder.SetObserver(&observer);
    const bool found = m_pathfinder.RequestPath(sx, sy, dx, dy) == 1;
    // The observer may live in Ask's frame, so the pathfinder must not keep its address after the
    // request.
    m_pathfinder.SetObserver(nullptr);
    return found;
  }
  // The pathfinder refuses before it searches; so does every other search.
  return m_answer.cells.refusal == RequestRefusal::kNone &&
         RunTextbookSearch(choice, m_grid, m_answer.cells.destination, m_answer.cells.start, m_arrays, observer);
}

void CSearchQuery::ReadTextbookPath() {
  m_answer.path.clear();
  // A refused request leaves the previous search's links in the arrays, so without this check its
  // route could be read as this answer's.
  if (!m_answer.found) {
    return;
  }
  for (const std::int32_t cell : RouteFrom(m_arrays, m_answer.cells.start)) {
    m_answer.path.push_back({TileCentre(TileOfCell(cell).column), TileCentre(TileOfCell(cell).row)});
  }
}
