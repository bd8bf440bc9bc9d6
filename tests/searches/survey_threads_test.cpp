// The survey spread over threads: the rows of the survey on one thread,
// in its order, for any number of jobs, and the search's error box shown
// once for each unreachable request whichever thread met it.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "delivery_watch.h"
#include "recording_window_system.h"
#include "survey_cases.h"
#include "searches/survey_threads.h"

namespace search_test {
namespace {

// The survey's rows, under a deadline for each chunk of them: the survey
// waits on its threads' runner.
std::vector<SurveyRow> SurveyOnThreads(const MapValues& map, const SurveyPlan& plan, std::size_t jobs) {
  const SearchMap searchMap(map);
  CDistanceTables tables(searchMap.grid);
  std::vector<SurveyRow> rows;
  CDeliveryWatch watch("chunk of rows");
  watch.Run([&] {
    RunSurveyOnThreads(searchMap.grid, tables, plan, jobs, [&](std::span<const SurveyRow> chunk) {
      rows.insert(rows.end(), chunk.begin(), chunk.end());
      watch.Delivered();
    });
  });
  return rows;
}

TEST(SurveyOnThreads, TheRowsAreTheSameForAnyNumberOfJobs) {
  std::mt19937 random(17);
  const MapValues map = SparseMap(random);
  // Under rules whose costs need tables of their own, which the threads
  // make as they first ask for them, too.
  const SearchRules rootTwo{MoveSet::kEight, CornerRule::kNoCut, DiagonalCost::kSqrt2, {1}};
  for (const SearchChoice& choice : {SearchChoice{}, SearchChoice{SearchKind::kBreadthFirst},
                                     SearchChoice{SearchKind::kDijkstra, {}, 1.0, rootTwo}}) {
    SCOPED_TRACE(DescribeSearchAndRules(choice));
    const std::vector<SurveyRow> one = Survey(map, {choice, std::nullopt});
    for (const std::size_t jobs : {1u, 2u, 7u}) {
      SCOPED_TRACE(testing::Message() << jobs << " jobs");
      ExpectSameRows(one, SurveyOnThreads(map, {choice, std::nullopt}, jobs));
    }
  }
}

TEST(SurveyOnThreads, EveryUnreachableRequestShowsTheBoxOnce) {
  std::mt19937 random(11);
  const MapValues map = SparseMap(random);
  ResetRecordedWindowSystem();
  const std::vector<SurveyRow> rows = SurveyOnThreads(map, {SearchChoice{}, std::nullopt}, 4);
  const auto unreachable = static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const SurveyRow& row) { return !row.found; }));
  EXPECT_GT(unreachable, 0u);
  EXPECT_EQ(RecordedWindowSystem().boxes.size(), unreachable);
}

}  // namespace
}  // namespace search_test
