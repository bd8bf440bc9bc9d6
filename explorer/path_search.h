#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "map_tiles.h"
#include "pathfinder/pathfinder.h"
#include "search_trace.h"

enum class SearchResult : std::uint8_t {
  kFound,
  kRefused,      // a position is on a wall or outside the map, or both share a tile
  kUnreachable,  // the search ran out of nodes on OPEN
};

// TEMPORARY: the counting observer of the path command takes its place.
struct SearchCounts {
  std::int32_t expanded = 0;
  std::int32_t inserted = 0;
  std::int32_t improved = 0;
  std::int32_t propagated = 0;
  std::int32_t openMax = 0;
};

struct SearchOutcome {
  SearchResult result = SearchResult::kRefused;
  std::vector<QPoint> path;  // tile centres from the start to the destination; empty unless found
  CSearchTrace trace;        // every step of the search; empty when refused
  QString refusal;           // why the request was refused, in words for the status bar
  SearchCounts counts;
  std::optional<std::int32_t> shortestSteps;  // fewest steps possible; none when unreachable or refused
  std::vector<QPoint> shortestPath;           // one shortest path, tile centres, start first
  std::int64_t searchNanoseconds = 0;  // the path request alone, with nothing watching it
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

 private:
  MapTiles m_values;
  std::unique_ptr<CPathfinder> m_pPathfinder;
};

// Why the pathfinder refuses a request between these map pixels, or an
// empty text when it accepts it.
[[nodiscard]] QString RefusalReason(const MapTiles& values, QPoint start, QPoint destination);

// The cell the path request snaps a map pixel to (division truncates toward
// zero), on the map or not.
[[nodiscard]] MapCell SnappedCell(QPoint pixel);
// The pixel at the centre of a cell, where the path request snaps its pixels.
[[nodiscard]] QPoint CentreOf(MapCell cell);
