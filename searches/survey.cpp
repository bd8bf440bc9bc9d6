/*
 * Puts every ordered pair of distinct floor tiles, or those of one start, to a search and passes
 * the rows on in batches. The calling thread cuts each start's destinations into chunks and
 * submits them to an ordered runner, and each job answers its chunk with the worker whose index it
 * is given. Workers have their own pathfinder and query, but all share the caller's distance
 * tables.
 */
#include "searches/survey.h"

#include <cassert>
#include <memory>
#include <vector>

#include "pathfinder/pathfinder.h"
#include "searches/ordered_runner.h"
#include "searches/search_grid.h"
#include "searches/search_query.h"

namespace {

// Destinations answered by one job: enough for the job to outweigh handing
// it over, few enough that one start's survey still spreads over threads.
constexpr std::size_t kChunkDestinations = 64;

std::int32_t CentreX(std::int32_t cell) { return TileCentre(TileOfCell(cell).column); }
std::int32_t CentreY(std::int32_t cell) { return TileCentre(TileOfCell(cell).row); }

// Answers survey requests with a pathfinder of its own: one per thread.
class CSurveyWorker {
 public:
  CSurveyWorker(std::span<const std::int32_t> map, CDistanceTables& tables)
      : m_pathfinder(map.data(), kWalkThreshold), m_query(m_pathfinder, tables) {}

  std::vector<SurveyRow> Answer(const SearchChoice& choice, std::int32_t start,
                                std::span<const std::int32_t> destinations) {
    std::vector<SurveyRow> rows;
    rows.reserve(destinations.size());
    for (const std::int32_t destination : destinations) {
      if (destination == start) {
        continue;
      }
      const PathAnswer& answer =
          m_query.Ask(choice, CentreX(start), CentreY(start), CentreX(destination), CentreY(destination));
      // The figures are copied out here, since the next Ask overwrites the answer that the
      // reference names.
      rows.push_back({start, destination, answer.found, answer.Steps(), answer.shortestSteps, answer.counts});
    }
    return rows;
  }

 private:
  // Must be declared before the query, which is constructed from it and keeps a reference to it.
  CPathfinder m_pathfinder;
  CSearchQuery m_query;
};

}  // namespace

void RunSurvey(std::span<const std::int32_t> map, const SurveyPlan& plan, CDistanceTables& tables,
               const std::function<void(std::span<const SurveyRow>)>& deliver) {
  assert(map.size() == static_cast<std::size_t>(kMapTiles));
  const CPathfinder pathfinder(map.data(), kWalkThreshold);
  const CSearchGrid grid(pathfinder);
  const std::vector<std::int32_t>& floor = grid.FloorCells();
  std::vector<std::int32_t> starts = floor;
  if (plan.start) {
    starts.clear();
    if (grid.IsWalkable(*plan.start)) {
      starts.push_back(*plan.start);
    }
  }

  // Zero jobs counts as one, so there is at least one worker to index.
  const std::size_t jobs = std::max<std::size_t>(plan.jobs, 1);
  std::vector<std::unique_ptr<CSurveyWorker>> workers;
  for (std::size_t i = 0; i < jobs; ++i) {
    workers.push_back(std::make_unique<CSurveyWorker>(map, tables));
  }
  COrderedRunner<std::vector<SurveyRow>> runner(jobs, [&](std::vector<SurveyRow>& rows) { deliver(rows); });
  for (const std::int32_t start : starts) {
    // With 100 floor tiles a start gets chunks of 64 and 36 destinations, and 99 rows in all, as
    // the chunk that holds the start itself skips it.
    for (std::size_t first = 0; first < floor.size(); first += kChunkDestinations) {
      const std::span<const std::int32_t> destinations =
          std::span(floor).subspan(first, std::min(kChunkDestinations, floor.size() - first));
      // `start` and `destinations` are captured by value because the loops move on before the job
      // need have run; the span itself still views the floor list owned by `grid`.
      runner.Submit([&, start, destinations](std::size_t worker) {
        return workers[worker]->Answer(plan.choice, start, destinations);
      });
    }
  }
  // The jobs refer to this function's locals, so they must all be done before it returns.
  runner.Finish();
}
