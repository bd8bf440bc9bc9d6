#include "searches/survey.h"

#include <algorithm>
#include <cassert>

#include "searches/search_grid.h"

namespace {

// Destinations answered by one job: enough for the job to outweigh handing
// it over, few enough that one start's survey still spreads over threads.
constexpr std::size_t kChunkDestinations = 64;

std::int32_t CentreX(std::int32_t cell) { return TileCentre(TileOfCell(cell).column); }
std::int32_t CentreY(std::int32_t cell) { return TileCentre(TileOfCell(cell).row); }

}  // namespace

CSurveyJobs::CSurveyJobs(std::span<const std::int32_t> map, const SurveyPlan& plan) {
  assert(map.size() == static_cast<std::size_t>(kMapTiles));
  const CPathfinder pathfinder(map.data(), kWalkThreshold);
  const CSearchGrid grid(pathfinder);
  m_floor = grid.FloorCells();
  if (!plan.start) {
    m_starts = m_floor;
  } else if (grid.IsWalkable(*plan.start)) {
    m_starts.push_back(*plan.start);
  }
}

void CSurveyJobs::ForEach(const std::function<void(const Job&)>& each) const {
  for (const std::int32_t start : m_starts) {
    for (std::size_t first = 0; first < m_floor.size(); first += kChunkDestinations) {
      each({start, std::span(m_floor).subspan(first, std::min(kChunkDestinations, m_floor.size() - first))});
    }
  }
}

CSurveyWorker::CSurveyWorker(std::span<const std::int32_t> map, CDistanceTables& tables)
    : m_pathfinder(map.data(), kWalkThreshold), m_query(m_pathfinder, tables) {}

std::vector<SurveyRow> CSurveyWorker::Answer(const SearchChoice& choice, const CSurveyJobs::Job& job) {
  std::vector<SurveyRow> rows;
  rows.reserve(job.destinations.size());
  for (const std::int32_t destination : job.destinations) {
    if (destination == job.start) {
      continue;
    }
    const PathAnswer& answer =
        m_query.Ask(choice, CentreX(job.start), CentreY(job.start), CentreX(destination), CentreY(destination));
    rows.push_back({job.start, destination, answer.found, answer.Steps(), answer.shortestSteps, answer.counts});
  }
  return rows;
}

void RunSurvey(std::span<const std::int32_t> map, const SurveyPlan& plan, CDistanceTables& tables,
               const SurveyDelivery& deliver) {
  const CSurveyJobs jobs(map, plan);
  CSurveyWorker worker(map, tables);
  jobs.ForEach([&](const CSurveyJobs::Job& job) {
    const std::vector<SurveyRow> rows = worker.Answer(plan.choice, job);
    deliver(rows);
  });
}
