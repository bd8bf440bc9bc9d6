#include "explorer/model/path_search.h"

#include <QCoreApplication>
#include <chrono>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PathSearch", text); }

// A blocked end lies on a wall of the map or beside it, on the grid's
// border or beyond.
QString Blocked(std::int32_t cell, const QString& which) {
  return IsMapCell(cell) ? Tr("the %1 is on a wall").arg(which) : Tr("the %1 is outside the map").arg(which);
}

PathPoint PointOf(std::int32_t cell) {
  const PixelPoint centre = CentreOf(TileOfCell(cell));
  return {centre.x, centre.y};
}

}  // namespace

SearchResult SearchOutcome::Result() const {
  if (answer.found) return SearchResult::kFound;
  return answer.Unreachable() ? SearchResult::kUnreachable : SearchResult::kRefused;
}

QString SearchOutcome::Refusal() const {
  switch (answer.cells.refusal) {
    case RequestRefusal::kNone:
      return {};
    case RequestRefusal::kDestinationBlocked:
      return Blocked(answer.cells.destination, Tr("destination"));
    case RequestRefusal::kStartBlocked:
      return Blocked(answer.cells.start, Tr("start"));
    case RequestRefusal::kSameCell:
      return Tr("start and destination are on the same tile");
  }
  return {};
}

CPathSearch::CPathSearch(CSearchMap& map) : m_map(map) { OnMapChanged(); }

void CPathSearch::OnMapChanged() { m_pQuery = std::make_unique<CSearchQuery>(m_map.Pathfinder(), m_map.Tables()); }

SearchOutcome CPathSearch::Run(const SearchChoice& choice, QPoint start, QPoint destination) {
  SearchOutcome outcome;
  outcome.answer = m_pQuery->Ask(choice, start.x(), start.y(), destination.x(), destination.y(), &outcome.trace);
  return outcome;
}

std::vector<PathPoint> CPathSearch::ShortestRoute(const PathAnswer& answer) {
  std::vector<PathPoint> route;
  if (!answer.shortestSteps) return route;
  for (const std::int32_t cell : m_map.Shortest().Route(answer.cells.start, answer.cells.destination)) {
    route.push_back(PointOf(cell));
  }
  return route;
}

std::int64_t CPathSearch::TimeRequest(const SearchChoice& choice, QPoint start, QPoint destination) {
  const RequestCells cells = ClassifyRequest(m_map.Pathfinder(), start.x(), start.y(), destination.x(), destination.y());
  const auto began = std::chrono::steady_clock::now();
  if (choice.kind == SearchKind::kZandrel) {
    static_cast<void>(m_map.Pathfinder().RequestPath(start.x(), start.y(), destination.x(), destination.y()));
  } else if (cells.refusal == RequestRefusal::kNone) {
    static_cast<void>(
        RunTextbookSearch(choice, m_map.Grid(), cells.destination, cells.start, m_arrays, NoSearchObserver()));
  }
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - began).count();
}
