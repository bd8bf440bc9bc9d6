// The ordered runner: results in the order of submission whatever the
// workers and the window, a bounded number of jobs in hand, results out as
// soon as they are ready, and a job's failure where its result would be.
// Each test that can wait on the runner runs under a delivery watch, so
// that a lost result or wake-up fails in seconds and says which result.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "delivery_watch.h"
#include "searches/ordered_runner.h"

namespace search_test {
namespace {

// A window of 0 asks for the runner's default, which the test takes to be four jobs for each
// worker.
struct RunnerCase {
  std::size_t workers;
  std::size_t window;
};

class OrderedRunnerTest : public testing::TestWithParam<RunnerCase> {};

TEST_P(OrderedRunnerTest, DeliversInSubmissionOrderWithABoundedWindow) {
  const RunnerCase c = GetParam();
  constexpr int kJobs = 300;
  std::vector<int> delivered;
  std::atomic<int> inHand = 0;  // submitted and not yet delivered
  int mostInHand = 0;
  const std::size_t window = c.window > 0 ? c.window : 4 * c.workers;
  std::mt19937 random(static_cast<std::mt19937::result_type>(c.workers * 100 + c.window));
  std::uniform_int_distribution<int> micros(0, 300);
  CDeliveryWatch watch("result", kJobs);
  watch.Run([&] {
    COrderedRunner<int> runner(
        c.workers,
        [&](int& result) {
          delivered.push_back(result);
          --inHand;
          watch.Delivered();
        },
        c.window);
    EXPECT_EQ(runner.Workers(), std::max<std::size_t>(c.workers, 1));
    for (int i = 0; i < kJobs; ++i) {
      const int sleep = micros(random);  // later jobs often end first
      mostInHand = std::max(mostInHand, ++inHand);
      runner.Submit([i, sleep](std::size_t worker) {
        EXPECT_LT(worker, 64u);
        std::this_thread::sleep_for(std::chrono::microseconds(sleep));
        return i;
      });
    }
    runner.Finish();
  });
  std::vector<int> expected(kJobs);
  for (int i = 0; i < kJobs; ++i) expected[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(delivered, expected);
  EXPECT_LE(mostInHand, static_cast<int>(window) + 1) << "the window bounds the jobs in hand";
}

INSTANTIATE_TEST_SUITE_P(Runners, OrderedRunnerTest,
                         testing::Values(RunnerCase{1, 0}, RunnerCase{2, 0}, RunnerCase{3, 1}, RunnerCase{8, 0},
                                         RunnerCase{8, 3}),
                         [](const testing::TestParamInfo<RunnerCase>& info) {
                           // GoogleTest needs a distinct name of letters, digits or underscores
                           // for each case, such as Workers8Window3.
                           return "Workers" + std::to_string(info.param.workers) + "Window" +
                                  std::to_string(info.param.window);
                         });

// With one worker nothing runs in parallel, so the job can write to the unguarded vector, and each
// result is out before the next job is submitted.
TEST(OrderedRunner, OneWorkerRunsEachJobAtOnceOnTheCallingThread) {
  std::vector<std::thread::id> ran;
  int delivered = 0;
  COrderedRunner<int> runner(1, [&](int&) { ++delivered; });
  for (int i = 0; i < 3; ++i) {
    runner.Submit([&](std::size_t) {
      ran.push_back(std::this_thread::get_id());
      return 0;
    });
    EXPECT_EQ(delivered, i + 1) << "delivered before Submit returns";
  }
  EXPECT_EQ(ran, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST(OrderedRunner, AResultGoesOutOnceItAndEveryEarlierOneAreDone) {
  std::vector<int> delivered;
  CDeliveryWatch watch("result", 4);
  watch.Run([&] {
    COrderedRunner<int> runner(2, [&](int& result) {
      delivered.push_back(result);
      watch.Delivered();
    });
    runner.Submit([](std::size_t) { return 1; });
    while (delivered.empty()) {
      runner.DeliverReady();
      std::this_thread::yield();
    }
    EXPECT_EQ(delivered, std::vector<int>{1}) << "a done job is delivered without Finish";
    // 2 holds one worker until it is released; 3 and then 4 run on the
    // other, which has kept 3's result by the time it starts 4.
    std::promise<void> release;
    std::promise<void> fourStarted;
    runner.Submit([done = release.get_future().share()](std::size_t) {
      done.wait();
      return 2;
    });
    runner.Submit([](std::size_t) { return 3; });
    runner.Submit([&](std::size_t) {
      fourStarted.set_value();
      return 4;
    });
    fourStarted.get_future().wait();
    runner.DeliverReady();
    EXPECT_EQ(delivered, std::vector<int>{1}) << "3, done, waits for 2";
    release.set_value();
    runner.Finish();
  });
  EXPECT_EQ(delivered, (std::vector<int>{1, 2, 3, 4}));
}

TEST(OrderedRunner, AJobsExceptionComesOutWhereItsResultWould) {
  for (const std::size_t workers : {std::size_t{1}, std::size_t{4}}) {
    std::vector<int> delivered;
    CDeliveryWatch watch("result", 3);
    watch.Run([&] {
      COrderedRunner<int> runner(workers, [&](int& result) {
        delivered.push_back(result);
        watch.Delivered();
      });
      const auto submitAll = [&] {
        for (int i = 0; i < 5; ++i) {
          runner.Submit([i](std::size_t) {
            if (i == 2) throw std::runtime_error("job 2");
            return i;
          });
        }
        runner.Finish();
      };
      EXPECT_THROW(submitAll(), std::runtime_error) << workers << " workers";
    });
    EXPECT_EQ(delivered, (std::vector<int>{0, 1})) << workers << " workers";
  }
}

}  // namespace
}  // namespace search_test
