/*
 * Puts path requests to a query built on the current map's grid and tables. Run also records the
 * search's steps, while TimeRequest asks unwatched.
 */
#include "explorer/model/path_search.h"

#include "searches/distance_tables.h"

CPathSearch::CPathSearch(CSearchMap& map) : m_map(map) { OnMapChanged(); }

// Must follow each remaking of the map. The constructor calls it too, so the other methods find a
// query.
void CPathSearch::OnMapChanged() { m_pQuery = std::make_unique<CSearchQuery>(m_map.Grid(), m_map.Tables()); }

SearchOutcome CPathSearch::Run(const SearchChoice& choice, QPoint start, QPoint destination) {
  SearchOutcome outcome;
  outcome.answer = m_pQuery->Ask(choice, start.x(), start.y(), destination.x(), destination.y(), &outcome.trace);
  return outcome;
}

std::vector<PathPoint> CPathSearch::ShortestRoute(const SearchAnswer& answer) {
  std::vector<PathPoint> route;
  // Without a least cost there is no route to look up.
  if (!answer.leastCost) return route;
  for (const std::int32_t cell :
       ReferenceRoute(*m_map.Grid().MovesUnder(answer.rules), answer.cells.start, answer.cells.destination)) {
    route.push_back(CentreOfCell(cell));
  }
  return route;
}

std::int64_t CPathSearch::TimeRequest(const SearchChoice& choice, QPoint start, QPoint destination) {
  return m_pQuery->TimeUnwatched(choice, start.x(), start.y(), destination.x(), destination.y()).count();
}
