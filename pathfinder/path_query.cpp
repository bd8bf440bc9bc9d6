/*
 * Runs one path request with observers installed and gathers its outcome into a single reused
 * answer; the path is read last from the cursor the request leaves.
 */
#include "pathfinder/path_query.h"

#include "pathfinder/search_observer_pair.h"

CPathQuery::CPathQuery(CPathfinder& pathfinder) : m_pathfinder(pathfinder), m_shortest(pathfinder) {
  m_answer.path.reserve(static_cast<std::size_t>(kMapTiles));
}

const PathAnswer& CPathQuery::Ask(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy,
                                  CSearchObserver* alsoWatching) {
  m_answer.cells = ClassifyRequest(m_pathfinder, sx, sy, dx, dy);
  m_counter.Reset();
  std::optional<CSearchObserverPair> both;
  CSearchObserver* observer = &m_counter;
  if (alsoWatching != nullptr) {
    // Held outside this block, so the pair still exists while the search calls it.
    observer = &both.emplace(m_counter, *alsoWatching);
  }
  m_pathfinder.SetObserver(observer);
  const auto begin = std::chrono::steady_clock::now();
  m_answer.found = m_pathfinder.RequestPath(sx, sy, dx, dy) == 1;
  m_answer.elapsed = std::chrono::steady_clock::now() - begin;
  // Must precede the return, which destroys `both` and would leave the pathfinder a dangling
  // pointer.
  m_pathfinder.SetObserver(nullptr);

  m_answer.counts = m_counter.Counts();
  // Walks the cursor to the path's end, so a second read would yield only the destination.
  ReadPathPoints(m_pathfinder, m_answer.path);
  m_answer.shortestSteps = m_shortest.Steps(m_answer.cells.start, m_answer.cells.destination);
  return m_answer;
}
