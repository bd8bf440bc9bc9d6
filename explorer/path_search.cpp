#include "path_search.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <chrono>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PathSearch", text); }

std::vector<QPoint> ReadPath(CPathfinder& pathfinder) {
  std::vector<QPoint> path{QPoint(pathfinder.PathX(), pathfinder.PathY())};
  while (pathfinder.AtPathEnd() == 0) {
    pathfinder.StepPath();
    path.emplace_back(pathfinder.PathX(), pathfinder.PathY());
  }
  return path;
}

// How the request sees the cell under one of its positions.
QString Problem(const MapTiles& values, MapCell cell, const QString& which) {
  if (!IsOnMap(cell)) return Tr("the %1 is outside the map").arg(which);
  if (IsWall(values[IndexOf(cell)])) return Tr("the %1 is on a wall").arg(which);
  return {};
}

SearchCounts CountSteps(const CSearchTrace& trace) {
  SearchCounts counts;
  std::int32_t open = 0;
  for (const TraceEvent& event : trace.Events()) {
    switch (event.step) {
      case SearchStep::kOpened:
        ++counts.inserted;
        counts.openMax = std::max(counts.openMax, ++open);
        break;
      case SearchStep::kExpanded:
        ++counts.expanded;
        --open;
        break;
      case SearchStep::kImprovedOpen:
      case SearchStep::kImprovedClosed:
        ++counts.improved;
        break;
      case SearchStep::kPropagated:
        ++counts.propagated;
        break;
    }
  }
  return counts;
}

}  // namespace

MapCell SnappedCell(QPoint pixel) {
  return {pixel.x() / CPathfinder::kTileSize, pixel.y() / CPathfinder::kTileSize};
}

QPoint CentreOf(MapCell cell) {
  return {cell.column * CPathfinder::kTileSize + CPathfinder::kTileSize / 2,
          cell.row * CPathfinder::kTileSize + CPathfinder::kTileSize / 2};
}

QString RefusalReason(const MapTiles& values, QPoint start, QPoint destination) {
  // In the order the request checks them; every reason that holds is named.
  QStringList reasons;
  const MapCell from = SnappedCell(start);
  const MapCell to = SnappedCell(destination);
  for (const QString& reason : {Problem(values, to, Tr("destination")),
                                Problem(values, from, Tr("start"))}) {
    if (!reason.isEmpty()) reasons << reason;
  }
  if (from == to) reasons << Tr("start and destination are on the same tile");
  return reasons.join(QStringLiteral("; "));
}

CPathSearch::CPathSearch(const MapTiles& values) { SetMap(values); }

void CPathSearch::SetMap(const MapTiles& values) {
  m_values = values;
  m_pPathfinder = std::make_unique<CPathfinder>(m_values.data(), kWalkThreshold);
}

SearchOutcome CPathSearch::Run(QPoint start, QPoint destination) {
  SearchOutcome outcome;
  m_pPathfinder->SetObserver(&outcome.trace);
  const std::int32_t found = m_pPathfinder->RequestPath(start.x(), start.y(), destination.x(), destination.y());
  m_pPathfinder->SetObserver(nullptr);
  outcome.counts = CountSteps(outcome.trace);
  if (found == 1) {
    outcome.result = SearchResult::kFound;
    outcome.path = ReadPath(*m_pPathfinder);
  } else if (outcome.trace.Ended()) {
    outcome.result = SearchResult::kUnreachable;
  } else {
    outcome.result = SearchResult::kRefused;
    outcome.refusal = RefusalReason(m_values, start, destination);
  }

  // Timed once more with nothing watching, as the window program runs it,
  // so that the figure leaves out the recording of the steps.
  const auto began = std::chrono::steady_clock::now();
  static_cast<void>(m_pPathfinder->RequestPath(start.x(), start.y(), destination.x(), destination.y()));
  outcome.searchNanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - began).count();
  return outcome;
}
