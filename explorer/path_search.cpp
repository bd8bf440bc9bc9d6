/*
 * Answers a path request on the current map and puts its outcome into words. SetMap must have
 * built the pathfinder and its helpers before Run uses them, which the constructor sees to. Run
 * asks once through the query to get the answer and the trace, then repeats the bare request for
 * its time. SearchOutcome derives its result and refusal text from the stored answer.
 */
#include "path_search.h"

#include <QCoreApplication>
#include <chrono>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PathSearch", text); }

// A blocked end lies on a wall of the map or beside it, on the grid's
// border or beyond.
QString Blocked(std::int32_t cell, const QString& which) {
  return IsMapCell(cell) ? Tr("the %1 is on a wall").arg(which) : Tr("the %1 is outside the map").arg(which);
}

PathPoint PointOf(std::int32_t cell) { return {TileCentre(TileOfCell(cell).column), TileCentre(TileOfCell(cell).row)}; }

}  // namespace

SearchResult SearchOutcome::Result() const {
  // A found path settles it. Of the rest, what the answer does not call unreachable counts as
  // refused.
  if (answer.found) return SearchResult::kFound;
  return answer.Unreachable() ? SearchResult::kUnreachable : SearchResult::kRefused;
}

QString SearchOutcome::Refusal() const {
  switch (answer.cells.refusal) {
    case RequestRefusal::kNone:
      return {};
    case RequestRefusal::kDestinationBlocked:
      // The cell tells a wall from a place outside the map, which the refusal itself does not.
      return Blocked(answer.cells.destination, Tr("destination"));
    case RequestRefusal::kStartBlocked:
      return Blocked(answer.cells.start, Tr("start"));
    case RequestRefusal::kSameCell:
      return Tr("start and destination are on the same tile");
  }
  return {};
}

MapCell SnappedCell(QPoint pixel) {
  return {pixel.x() / kTileSize, pixel.y() / kTileSize};
}

QPoint CentreOf(MapCell cell) { return {TileCentre(cell.column), TileCentre(cell.row)}; }

CPathSearch::CPathSearch(const MapTiles& values) { SetMap(values); }

void CPathSearch::SetMap(const MapTiles& values) {
  m_values = values;
  // The query was built on the old pathfinder, so it goes before that one is replaced.
  m_pQuery.reset();
  // Given the member's data, not the parameter's, so the values stay in place as long as this
  // object does.
  m_pPathfinder = std::make_unique<CPathfinder>(m_values.data(), kWalkThreshold);
  m_pQuery = std::make_unique<CPathQuery>(*m_pPathfinder);
  m_pShortest = std::make_unique<CShortestPath>(*m_pPathfinder);
}

SearchOutcome CPathSearch::Run(QPoint start, QPoint destination) {
  SearchOutcome outcome;
  outcome.answer = m_pQuery->Ask(start.x(), start.y(), destination.x(), destination.y(), &outcome.trace);
  if (outcome.answer.shortestSteps) {
    for (const std::int32_t cell : m_pShortest->Route(outcome.answer.cells.start, outcome.answer.cells.destination)) {
      outcome.shortestPath.push_back(PointOf(cell));
    }
  }
  // Timed once more with nothing watching, as the window program runs it,
  // so that the figure leaves out the counting and recording of the steps.
  const auto began = std::chrono::steady_clock::now();
  // The path is dropped, as the first request has already supplied it; only the time taken is
  // wanted.
  static_cast<void>(m_pPathfinder->RequestPath(start.x(), start.y(), destination.x(), destination.y()));
  outcome.searchNanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - began).count();
  return outcome;
}
