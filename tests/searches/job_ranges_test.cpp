// The survey's job numbers shared out among workers: every number taken
// once, however many workers take them at once; a worker keeps to its own
// run, then takes the back half of the longest run left.

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "delivery_watch.h"
#include "searches/job_ranges.h"

namespace search_test {
namespace {

struct RangesCase {
  std::size_t count;
  std::size_t workers;
};

class JobRangesTest : public testing::TestWithParam<RangesCase> {};

TEST_P(JobRangesTest, EveryJobIsTakenOnceByWorkersOnThreads) {
  const RangesCase c = GetParam();
  CJobRanges ranges(c.count, c.workers);
  std::vector<std::atomic<int>> taken(c.count);
  CDeliveryWatch watch("job", static_cast<std::int64_t>(c.count));
  watch.Run([&] {
    std::vector<std::thread> threads;
    for (std::size_t worker = 0; worker < c.workers; ++worker) {
      threads.emplace_back([&, worker] {
        while (const std::optional<std::size_t> job = ranges.Next(worker)) {
          ASSERT_LT(*job, c.count);
          ++taken[*job];
          watch.Delivered();
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
  });
  for (std::size_t job = 0; job < c.count; ++job) {
    ASSERT_EQ(taken[job], 1) << "job " << job;
  }
  for (std::size_t worker = 0; worker < c.workers; ++worker) {
    EXPECT_FALSE(ranges.Next(worker)) << "worker " << worker << " after the end";
  }
}

std::string CaseName(const testing::TestParamInfo<RangesCase>& info) {
  return std::to_string(info.param.count) + "Jobs" + std::to_string(info.param.workers) + "Workers";
}

INSTANTIATE_TEST_SUITE_P(Counts, JobRangesTest,
                         testing::Values(RangesCase{0, 1}, RangesCase{0, 4}, RangesCase{1, 3}, RangesCase{5, 8},
                                         RangesCase{1000, 1}, RangesCase{1000, 7}, RangesCase{200000, 4},
                                         RangesCase{200000, 15}),
                         CaseName);

TEST(JobRanges, AWorkerTakesItsOwnRunInOrderThenTheBackHalfOfTheLongest) {
  struct Case {
    std::size_t count;
    std::size_t workers;
    std::size_t worker;  // the only one that takes any
    std::vector<std::size_t> order;
  };
  const Case cases[] = {
      {8, 1, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
      {8, 2, 1, {4, 5, 6, 7, 2, 3, 1, 0}},
      {8, 2, 0, {0, 1, 2, 3, 6, 7, 5, 4}},
      // Runs of 3, 3 and 4: the longest left is worker 2's, then worker 0's;
      // between runs as long, the first worker's.
      {10, 3, 1, {3, 4, 5, 8, 9, 1, 2, 7, 0, 6}},
      // Fewer jobs than workers: some runs are empty.
      {3, 5, 4, {2, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " jobs, " << c.workers << " workers, worker " << c.worker);
    CJobRanges ranges(c.count, c.workers);
    std::vector<std::size_t> order;
    while (const std::optional<std::size_t> job = ranges.Next(c.worker)) order.push_back(*job);
    EXPECT_EQ(order, c.order);
  }
}

}  // namespace
}  // namespace search_test
