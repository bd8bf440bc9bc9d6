#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "pathfinder/search_counter.h"
#include "searches/distance_tables.h"
#include "searches/search_choice.h"
#include "searches/search_grid.h"
#include "searches/search_query.h"
#include "searches/step_cost.h"

// A survey asks one search for every request whose two ends are distinct
// floor tiles (or, under rules that make other tiles passable, passable
// tiles), each as the window would answer presses at the tiles' centres:
// from one start, or from every such tile in turn. Starts go in the order
// of their tiles, row by row, and so do the destinations of each start.

// One request of a survey and its answer.
struct SurveyRow {
  std::int32_t start;        // grid cells
  std::int32_t destination;
  bool found;
  std::int32_t steps;                          // of the path found; 0 without one
  std::optional<std::int32_t> shortestSteps;   // nothing when no route joins the ends
  SearchCounts counts;
  PathCost cost;                               // of the path found; its steps where every step costs 1
  std::optional<PathCost> leastCost;           // nothing when no route joins the ends

  // What the path found cost beyond the least possible (where every step
  // costs 1, the steps beyond the fewest); nothing without a path.
  [[nodiscard]] std::optional<PathCost> Excess() const {
    if (!found || !leastCost) {
      return std::nullopt;
    }
    return cost - *leastCost;
  }
};

struct SurveyPlan {
  SearchChoice choice;
  std::optional<std::int32_t> start;  // a grid cell; every floor tile when none
};

using SurveyDelivery = std::function<void(std::span<const SurveyRow>)>;

// Answers the plan's requests on the map of `grid`, on the calling thread,
// and hands them to `deliver` in the survey's order, a few destinations of
// one start at a time. `tables` must be the tables of `grid`'s map; they
// keep what they learn for the next survey. A start that is not a floor
// tile (under the choice's rules: not passable) has no requests.
// searches/survey_threads.h spreads the same jobs over threads.
void RunSurvey(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan,
               const SurveyDelivery& deliver);

// A survey cut into jobs, each a start and a run of its destinations, in
// the survey's order: what a runner hands out.
class CSurveyJobs {
 public:
  struct Job {
    std::int32_t start;
    std::span<const std::int32_t> destinations;  // into the passable cells, which the jobs keep
  };

  CSurveyJobs(const CSearchGrid& grid, const SurveyPlan& plan);
  CSurveyJobs(const CSurveyJobs&) = delete;
  CSurveyJobs& operator=(const CSurveyJobs&) = delete;

  // The jobs by their place in the survey's order, 0 to Count() - 1, so
  // that threads can take them by number.
  [[nodiscard]] std::size_t Count() const { return m_starts.size() * m_nChunksPerStart; }
  [[nodiscard]] Job At(std::size_t index) const;
  void ForEach(const std::function<void(const Job&)>& each) const;

 private:
  std::shared_ptr<const CMoveGrid> m_pMoves;  // the map's moves under the plan's rules, with their passable cells
  std::vector<std::int32_t> m_starts;
  std::size_t m_nChunksPerStart;
};

// The rows of one job, each the answer `query` gives to presses at the two
// tiles' centres.
[[nodiscard]] std::vector<SurveyRow> AnswerSurveyJob(CSearchQuery& query, const SearchChoice& choice,
                                                     const CSurveyJobs::Job& job);
// The same into `rows`, cleared first, whose room serves job after job.
void AnswerSurveyJob(CSearchQuery& query, const SearchChoice& choice, const CSurveyJobs::Job& job,
                     std::vector<SurveyRow>& rows);
