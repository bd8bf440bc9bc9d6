#include "searches/survey_threads.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "searches/ordered_runner.h"

void RunSurveyOnThreads(std::span<const std::int32_t> map, const SurveyPlan& plan, std::size_t jobs,
                        CDistanceTables& tables, const SurveyDelivery& deliver) {
  const CSurveyJobs survey(map, plan);
  const std::size_t workerCount = std::max<std::size_t>(jobs, 1);
  std::vector<std::unique_ptr<CSurveyWorker>> workers;
  for (std::size_t i = 0; i < workerCount; ++i) {
    workers.push_back(std::make_unique<CSurveyWorker>(map, tables));
  }
  COrderedRunner<std::vector<SurveyRow>> runner(workerCount, [&](std::vector<SurveyRow>& rows) { deliver(rows); });
  survey.ForEach([&](const CSurveyJobs::Job& job) {
    runner.Submit([&, job](std::size_t worker) { return workers[worker]->Answer(plan.choice, job); });
  });
  runner.Finish();
}
