#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "map_tiles.h"
#include "pathfinder/path_query.h"
#include "pathfinder/pathfinder.h"
#include "pathfinder/shortest_path.h"
#include "search_trace.h"

enum class SearchResult : std::uint8_t {
  kFound,
  kRefused,      // a position is on a wall or outside the map, or both share a tile
  kUnreachable,  // the search ran out of nodes on OPEN
};

struct SearchOutcome {
  PathAnswer answer;  // the request's own: its cells and refusal, path, counts and fewest steps
  CSearchTrace trace;  // every step of the search; empty when refused

  [[nodiscard]] SearchResult Result() const;
  [[nodiscard]] const std::vector<PathPoint>& Path() const { return answer.path; }
  // Why the request was refused, in words for the status bar; empty when it
  // was not.
  [[nodiscard]] QString Refusal() const;
};

// Answers path requests on one map with the pathfinder the window program
// uses: the same refusals, the same search, the same path.
class CPathSearch {
 public:
  explicit CPathSearch(const MapTiles& values);
  CPathSearch(const CPathSearch&) = delete;
  CPathSearch& operator=(const CPathSearch&) = delete;

  // The pathfinder's grid is fixed when it is built: a changed map needs a
  // new one.
  void SetMap(const MapTiles& values);

  // `start` and `destination` are map pixels, as the window program passes
  // presses.
  [[nodiscard]] SearchOutcome Run(QPoint start, QPoint destination);
  // One path of the fewest steps for an answer of this map, start first;
  // empty without one.
  [[nodiscard]] std::vector<PathPoint> ShortestRoute(const PathAnswer& answer);
  // The request once more with nothing watching, as the window program runs
  // it, so that the time leaves out the counting and recording of the steps.
  [[nodiscard]] std::int64_t TimeRequest(QPoint start, QPoint destination);

 private:
  MapTiles m_values;
  std::unique_ptr<CPathfinder> m_pPathfinder;
  std::unique_ptr<CPathQuery> m_pQuery;
  std::unique_ptr<CShortestPath> m_pShortest;
};
