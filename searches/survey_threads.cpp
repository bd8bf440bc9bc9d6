#include "searches/survey_threads.h"

#include <cassert>
#include <vector>

#include "searches/ordered_runner.h"
#include "searches/worker_queries.h"

void RunSurveyOnThreads(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan, std::size_t jobs,
                        const SurveyDelivery& deliver) {
  assert(tables.Grid().IsSameGrid(grid));
  const CSurveyJobs survey(grid, plan);
  CWorkerQueries queries(grid, tables, jobs);
  COrderedRunner<std::vector<SurveyRow>> runner(queries.Workers(),
                                                [&](std::vector<SurveyRow>& rows) { deliver(rows); });
  survey.ForEach([&](const CSurveyJobs::Job& job) {
    runner.Submit([&, job](std::size_t worker) { return AnswerSurveyJob(queries[worker], plan.choice, job); });
  });
  runner.Finish();
}
