/*
 * Cuts a survey into numbered jobs and answers them through a CSearchQuery. CSurveyJobs fixes the
 * starts and the chunk count in its constructor, so At can work out a job from its number alone.
 * RunSurvey goes through the numbers in order with one query for the whole run and delivers a
 * job's rows before answering the next.
 */
#include "searches/survey.h"

#include <algorithm>
#include <cassert>

#include "searches/grid_moves.h"

namespace {

// Destinations answered by one job: enough for the job to outweigh handing
// it over, few enough that one start's survey still spreads over threads.
constexpr std::size_t kChunkDestinations = 64;

}  // namespace

// The chunk count rounds up: 130 passable cells make 3 chunks, of 64, 64 and 2. It reads m_pMoves,
// which must therefore stay declared before it.
CSurveyJobs::CSurveyJobs(const CSearchGrid& grid, const SurveyPlan& plan)
    : m_pMoves(grid.MovesUnder(TakesRules(plan.choice.kind) ? plan.choice.rules : SearchRules{})),
      m_nChunksPerStart((m_pMoves->PassableCells().size() + kChunkDestinations - 1) / kChunkDestinations) {
  if (!plan.start) {
    m_starts = m_pMoves->PassableCells();
  } else if (m_pMoves->IsPassable(*plan.start)) {
    m_starts.push_back(*plan.start);
  }
}

CSurveyJobs::Job CSurveyJobs::At(std::size_t index) const {
  assert(index < Count());
  const std::vector<std::int32_t>& cells = m_pMoves->PassableCells();
  // With 3 chunks a start, index 7 is chunk 1 of start 2, whose destinations begin at 64.
  const std::size_t first = index % m_nChunksPerStart * kChunkDestinations;
  return {m_starts[index / m_nChunksPerStart],
          std::span(cells).subspan(first, std::min(kChunkDestinations, cells.size() - first))};
}

void CSurveyJobs::ForEach(const std::function<void(const Job&)>& each) const {
  for (std::size_t index = 0; index < Count(); ++index) {
    each(At(index));
  }
}

std::vector<SurveyRow> AnswerSurveyJob(CSearchQuery& query, const SearchChoice& choice, const CSurveyJobs::Job& job) {
  std::vector<SurveyRow> rows;
  AnswerSurveyJob(query, choice, job, rows);
  return rows;
}

void AnswerSurveyJob(CSearchQuery& query, const SearchChoice& choice, const CSurveyJobs::Job& job,
                     std::vector<SurveyRow>& rows) {
  rows.clear();
  rows.reserve(job.destinations.size());
  const PixelPoint from = CentreOfCell(job.start);
  for (const std::int32_t destination : job.destinations) {
    // A job that holds its own start thus gives one row fewer than its destinations.
    if (destination == job.start) {
      continue;
    }
    const PixelPoint to = CentreOfCell(destination);
    const SearchAnswer& answer = query.Ask(choice, from.x, from.y, to.x, to.y);
    rows.push_back({job.start, destination, answer.found, answer.Steps(), answer.shortestSteps, answer.counts,
                    answer.cost, answer.leastCost});
  }
}

void RunSurvey(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan,
               const SurveyDelivery& deliver) {
  assert(tables.Grid().IsSameGrid(grid));
  const CSurveyJobs jobs(grid, plan);
  CSearchQuery query(grid, tables);
  jobs.ForEach([&](const CSurveyJobs::Job& job) {
    const std::vector<SurveyRow> rows = AnswerSurveyJob(query, plan.choice, job);
    // The rows live only for this pass, so a receiver that keeps them must copy them.
    deliver(rows);
  });
}
