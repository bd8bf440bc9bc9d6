#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "pathfinder/search_counter.h"
#include "searches/distance_tables.h"
#include "searches/search_choice.h"
#include "searches/search_grid.h"

// A survey asks one search for every request whose two ends are distinct
// floor tiles, each as the window would answer presses at the tiles'
// centres: from one start, or from every floor tile in turn. Starts go in
// the order of their tiles, row by row, and so do the destinations of each
// start.

// One request of a survey and its answer.
struct SurveyRow {
  std::int32_t start;        // grid cells
  std::int32_t destination;
  bool found;
  std::int32_t steps;                          // of the path found; 0 without one
  std::optional<std::int32_t> shortestSteps;   // nothing when no route joins the ends
  SearchCounts counts;

  // The steps of the path found beyond the fewest possible; nothing without a path.
  [[nodiscard]] std::optional<std::int32_t> Excess() const {
    if (!found || !shortestSteps) {
      return std::nullopt;
    }
    return steps - *shortestSteps;
  }
};

struct SurveyPlan {
  SearchChoice choice;
  std::optional<std::int32_t> start;  // a grid cell; every floor tile when none
  std::size_t jobs = 1;               // threads that answer the requests
};

// Answers the plan's requests on the map of `grid` and hands them to
// `deliver` on the calling thread, in the survey's order, a few
// destinations of one start at a time, whatever the number of jobs.
// `tables` must be the tables of `grid`'s map; they keep what they learn
// for the next survey. A start that is not a floor tile has no requests.
void RunSurvey(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan,
               const std::function<void(std::span<const SurveyRow>)>& deliver);
