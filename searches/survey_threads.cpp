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

// The workers' tallies added up; a worker that answered nothing has none.
CSurveyTally AddedUp(std::vector<std::unique_ptr<WorkerTally>>& workers, std::int32_t cells) {
  CSurveyTally total(cells);
  for (const std::unique_ptr<WorkerTally>& worker : workers) {
    if (worker) total.Add(worker->tally);
  }
  return total;
}

// Groups of jobs in hand at once, a worker's share: enough that a worker
// held back for a while by the machine leaves the others work to go on
// with, few enough that the rows waiting to be delivered stay small.
constexpr std::size_t kGroupsPerWorker = 16;
// Jobs handed to a worker at once: the calling thread, which delivers,
// then wakes a few hundred rows apart rather than at every job's sixty.
constexpr std::size_t kMostJobsAGroup = 8;

// The survey's jobs in groups of neighbouring ones on the ordered runner:
// `answer` is given each job's rows on the worker that answered them, with
// the worker's number, to add to the group's result, which reaches
// `deliver` on the calling thread in the survey's order.
template <typename Result>
void RunGroupsInOrder(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan, std::size_t jobs,
                      const std::function<void(std::size_t worker, std::span<const SurveyRow> rows, Result& result)>&
                          answer,
                      const std::function<void(Result& result)>& deliver) {
  assert(tables.Grid().IsSameGrid(grid));
  const CSurveyJobs survey(grid, plan);
  CWorkerQueries queries(grid, tables, jobs);
  // As many groups as will keep every worker busy, up to the largest.
  const std::size_t group =
      std::clamp<std::size_t>(survey.Count() / (kGroupsPerWorker * queries.Workers()), 1, kMostJobsAGroup);
  COrderedRunner<Result> runner(queries.Workers(), deliver, kGroupsPerWorker * queries.Workers());
  for (std::size_t first = 0; first < survey.Count(); first += group) {
    runner.Submit([&, first](std::size_t worker) {
      Result result{};
      for (std::size_t job = first; job < std::min(first + group, survey.Count()); ++job) {
        answer(worker, AnswerSurveyJob(queries[worker], plan.choice, survey.At(job)), result);
      }
      return result;
    });
  }
  runner.Finish();
}

}  // namespace

void RunSurveyOnThreads(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan, std::size_t jobs,
                        const SurveyDelivery& deliver) {
  RunGroupsInOrder<std::vector<SurveyRow>>(
      grid, tables, plan, jobs,
      [](std::size_t, std::span<const SurveyRow> rows, std::vector<SurveyRow>& result) {
        result.insert(result.end(), rows.begin(), rows.end());
      },
      [&](std::vector<SurveyRow>& rows) { deliver(rows); });
}

CSurveyTally TallySurveyOnThreads(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan,
                                  std::size_t jobs, const SurveyRowsWriting& write,
                                  const std::function<void(std::string_view text)>& kept) {
  // Each made by its worker's thread, as the queries are.
  std::vector<std::unique_ptr<WorkerTally>> workers(std::max<std::size_t>(jobs, 1));
  RunGroupsInOrder<std::string>(
      grid, tables, plan, jobs,
      [&](std::size_t worker, std::span<const SurveyRow> rows, std::string& text) {
        if (!workers[worker]) workers[worker] = std::make_unique<WorkerTally>(grid.Cells());
        for (const SurveyRow& row : rows) {
          workers[worker]->tally.Add(row);
        }
        write(rows, text);
      },
      [&](std::string& text) { kept(text); });
  return AddedUp(workers, grid.Cells());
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
  return AddedUp(workers, grid.Cells());
}
