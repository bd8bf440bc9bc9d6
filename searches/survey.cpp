#include "searches/survey.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "searches/ordered_runner.h"
#include "searches/search_query.h"
#include "searches/worker_queries.h"

namespace {

// Destinations answered by one job: enough for the job to outweigh handing
// it over, few enough that one start's survey still spreads over threads.
constexpr std::size_t kChunkDestinations = 64;

std::vector<SurveyRow> AnswerChunk(CSearchQuery& query, const SearchChoice& choice, std::int32_t start,
                                   std::span<const std::int32_t> destinations) {
  std::vector<SurveyRow> rows;
  rows.reserve(destinations.size());
  const PixelPoint from = CentreOfCell(start);
  for (const std::int32_t destination : destinations) {
    if (destination == start) {
      continue;
    }
    const PixelPoint to = CentreOfCell(destination);
    const PathAnswer& answer = query.Ask(choice, from.x, from.y, to.x, to.y);
    rows.push_back({start, destination, answer.found, answer.Steps(), answer.shortestSteps, answer.counts});
  }
  return rows;
}

}  // namespace

void RunSurvey(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan,
               const std::function<void(std::span<const SurveyRow>)>& deliver) {
  assert(tables.Grid().IsSameGrid(grid));
  const std::vector<std::int32_t>& floor = grid.FloorCells();
  std::vector<std::int32_t> starts = floor;
  if (plan.start) {
    starts.clear();
    if (grid.IsWalkable(*plan.start)) {
      starts.push_back(*plan.start);
    }
  }

  CWorkerQueries queries(grid, tables, plan.jobs);
  COrderedRunner<std::vector<SurveyRow>> runner(queries.Workers(),
                                                [&](std::vector<SurveyRow>& rows) { deliver(rows); });
  for (const std::int32_t start : starts) {
    for (std::size_t first = 0; first < floor.size(); first += kChunkDestinations) {
      const std::span<const std::int32_t> destinations =
          std::span(floor).subspan(first, std::min(kChunkDestinations, floor.size() - first));
      runner.Submit([&, start, destinations](std::size_t worker) {
        return AnswerChunk(queries[worker], plan.choice, start, destinations);
      });
    }
  }
  runner.Finish();
}
