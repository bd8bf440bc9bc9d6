#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pathfinder/path_points.h"
#include "pathfinder/request_cells.h"
#include "pathfinder/search_counter.h"

// How a path request ended, as every program tells it.
enum class PathOutcome : std::uint8_t {
  kFound,
  kRefused,      // an end is on a wall or off the map, or both share a tile: nothing was searched
  kUnreachable,  // the search ran and OPEN ran empty
};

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
  [[nodiscard]] PathOutcome Outcome() const {
    if (found) return PathOutcome::kFound;
    return Unreachable() ? PathOutcome::kUnreachable : PathOutcome::kRefused;
  }
};

// The outcomes in words for people, each program framing them in its own
// sentence ("No path: ...", "Refused: ...").
inline constexpr const char* kUnreachableWords = "the destination cannot reach the start";
// Why the request was refused: "the start is on a wall", "the destination
// is outside the map", "start and destination are on the same tile"; empty
// when it was not.
[[nodiscard]] std::string RefusalWords(const RequestCells& cells);
