#include "searches/survey_threads.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "searches/job_ranges.h"
#include "searches/ordered_runner.h"
#include "searches/worker_queries.h"

namespace {

// A worker's tally and rows, made by its thread on cache lines of their
// own: each is written at every request, and a line shared with another
// worker's would pass between their processors at each write.
constexpr std::size_t kCacheLine = 64;
struct alignas(kCacheLine) WorkerTally {
  explicit WorkerTally(std::int32_t cells) : tally(cells) {}
  CSurveyTally tally;
  std::vector<SurveyRow> rows;
};

// Jobs of rows in hand at once, a worker's share: enough that a worker
// held back for a while by the machine leaves the others work to go on
// with (each job a few tens of microseconds), few enough that the rows
// waiting to be delivered stay small.
constexpr std::size_t kRowJobsPerWorker = 64;

}  // namespace

void RunSurveyOnThreads(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan, std::size_t jobs,
                        const SurveyDelivery& deliver) {
  RunSurveyOnThreads(grid, tables, plan, jobs, nullptr,
                     [&](std::span<const SurveyRow> rows, std::string_view) { deliver(rows); });
}

void RunSurveyOnThreads(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan, std::size_t jobs,
                        const SurveyRowsWriting& write, const SurveyTextDelivery& deliver) {
  assert(tables.Grid().IsSameGrid(grid));
  struct JobRows {
    std::vector<SurveyRow> rows;
    std::string text;
  };
  const CSurveyJobs survey(grid, plan);
  CWorkerQueries queries(grid, tables, jobs);
  COrderedRunner<JobRows> runner(
      queries.Workers(), [&](JobRows& done) { deliver(done.rows, done.text); },
      kRowJobsPerWorker * queries.Workers());
  survey.ForEach([&](const CSurveyJobs::Job& job) {
    runner.Submit([&, job](std::size_t worker) {
      JobRows done{AnswerSurveyJob(queries[worker], plan.choice, job), {}};
      if (write) {
        write(done.rows, done.text);
      }
      return done;
    });
  });
  runner.Finish();
}

CSurveyTally TallySurveyOnThreads(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan,
                                  std::size_t jobs) {
  assert(tables.Grid().IsSameGrid(grid));
  const CSurveyJobs survey(grid, plan);
  CWorkerQueries queries(grid, tables, jobs);
  // Each made by its own thread, as the queries are.
  std::vector<std::unique_ptr<WorkerTally>> workers(queries.Workers());
  std::vector<std::exception_ptr> errors(workers.size());
  CJobRanges ranges(survey.Count(), workers.size());
  std::atomic<bool> failed{false};
  const auto work = [&](std::size_t number) {
    try {
      workers[number] = std::make_unique<WorkerTally>(grid.Cells());
      WorkerTally& worker = *workers[number];
      while (!failed.load(std::memory_order_relaxed)) {
        const std::optional<std::size_t> job = ranges.Next(number);
        if (!job) {
          break;
        }
        AnswerSurveyJob(queries[number], plan.choice, survey.At(*job), worker.rows);
        for (const SurveyRow& row : worker.rows) {
          worker.tally.Add(row);
        }
      }
    } catch (...) {
      // The others stop at their next job; the error comes out once all have.
      failed = true;
      errors[number] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(workers.size() - 1);
  const auto joinAll = [&] {
    for (std::thread& thread : threads) {
      thread.join();
    }
  };
  try {
    for (std::size_t number = 1; number < workers.size(); ++number) {
      threads.emplace_back(work, number);
    }
  } catch (...) {
    // No thread to be had: those started stop at their next job.
    failed = true;
    joinAll();
    throw;
  }
  work(0);
  joinAll();
  for (const std::exception_ptr& error : errors) {
    if (error) {
      std::rethrow_exception(error);
    }
  }
  CSurveyTally total = std::move(workers[0]->tally);
  for (std::size_t number = 1; number < workers.size(); ++number) {
    total.Add(workers[number]->tally);
  }
  return total;
}
