#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "pathfinder/path_points.h"
#include "pathfinder/pathfinder.h"
#include "pathfinder/request_cells.h"
#include "pathfinder/search_counter.h"
#include "pathfinder/shortest_path.h"

// One path request with what can be told about it.
struct PathAnswer {
  RequestCells cells;                          // where the ends snapped to; why the request was refused
  bool found = false;                          // a path was found
  std::vector<PathPoint> path;                 // its cell centres, start first; empty without a path
  std::optional<std::int32_t> shortestSteps;   // fewest steps between the two cells; none when unreachable
  SearchCounts counts;                         // all zero when the request was refused
  std::chrono::nanoseconds elapsed{};          // the path request alone, counting included

  // Steps of the path found: one fewer than its positions, 0 without a path.
  [[nodiscard]] std::int32_t Steps() const {
    return path.empty() ? 0 : static_cast<std::int32_t>(path.size()) - 1;
  }
  // The search ran and OPEN ran empty: the destination cannot reach the start.
  [[nodiscard]] bool Unreachable() const { return !found && cells.refusal == RequestRefusal::kNone; }
};

// Asks a pathfinder for paths exactly as a pair of presses does (the same
// pixels, handed on unchanged) and tells each answer's figures: why it was
// refused, the search's counts and time, the fewest steps possible.
class CPathQuery {
 public:
  // Not owned; it must outlive the query, and its observer slot is the
  // query's while a request runs.
  explicit CPathQuery(CPathfinder& pathfinder);
  CPathQuery(const CPathQuery&) = delete;
  CPathQuery& operator=(const CPathQuery&) = delete;

  // The answer stays valid until the next call. `alsoWatching`, when given,
  // sees the search as well.
  const PathAnswer& Ask(std::int32_t sx, std::int32_t sy, std::int32_t dx, std::int32_t dy,
                        CSearchObserver* alsoWatching = nullptr);

 private:
  CPathfinder& m_pathfinder;
  CShortestPath m_shortest;
  CSearchCounter m_counter;
  PathAnswer m_answer;
};
