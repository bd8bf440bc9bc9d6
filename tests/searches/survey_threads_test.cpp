// The survey spread over threads: the rows of the survey on one thread,
// in its order, and their text written by the threads, for any number of
// jobs; the tally of the threads' own tallies that of those rows; and the
// search's error box shown once for each unreachable request whichever
// thread met it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "delivery_watch.h"
#include "recording_window_system.h"
#include "survey_cases.h"
#include "tests/support/maps/random_search.h"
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

// A row as text, for the rows written on the threads.
void WriteRows(std::span<const SurveyRow> rows, std::string& text) {
  for (const SurveyRow& row : rows) {
    text += std::to_string(row.start) + " " + std::to_string(row.destination) + " " + std::to_string(row.steps) +
            " " + std::to_string(row.counts.expanded) + "\n";
  }
}

TEST(SurveyOnThreads, TheRowsTextComesInOrderWithTheTallyOfTheRows) {
  std::mt19937 random(23);
  const MapValues map = SparseMap(random);
  const SearchMap searchMap(map);
  const SurveyPlan plan{SearchChoice{SearchKind::kGreedy, EstimateKind::kManhattan}, std::nullopt};
  const std::vector<SurveyRow> inOrder = Survey(map, plan);
  std::string expected;
  WriteRows(inOrder, expected);
  CSurveyTally expectedTally(searchMap.grid.Cells());
  for (const SurveyRow& row : inOrder) expectedTally.Add(row);
  for (const std::size_t jobs : {1u, 3u}) {
    SCOPED_TRACE(testing::Message() << jobs << " jobs");
    CDistanceTables tables(searchMap.grid);
    std::string text;
    std::optional<CSurveyTally> tally;
    CDeliveryWatch watch("text of rows");
    watch.Run([&] {
      tally.emplace(TallySurveyOnThreads(searchMap.grid, tables, plan, jobs, WriteRows, [&](std::string_view chunk) {
        text += chunk;
        watch.Delivered();
      }));
    });
    EXPECT_EQ(text, expected);
    ExpectSameTally(*tally, expectedTally, searchMap.grid.FloorCells());
  }
}

TEST(SurveyOnThreads, TheThreadsTalliesAddUpToTheTallyOfTheRowsInOrder) {
  std::mt19937 random(29);
  // Every pair of a few floor tiles, and one start of a map with many: the
  // greedy search's detours there tie for the worst again and again.
  const MapValues sparse = SparseMap(random);
  const MapValues walled = test_map::DrawRandomSearch(random, 30).map;
  const SearchMap walledMap(walled);
  const std::int32_t middle = walledMap.grid.FloorCells()[walledMap.grid.FloorCells().size() / 2];
  struct Case {
    const MapValues* map;
    std::optional<std::int32_t> start;
  };
  for (const Case& c : {Case{&sparse, std::nullopt}, Case{&walled, middle}}) {
    const SearchMap searchMap(*c.map);
    for (const SearchChoice& choice : {SearchChoice{}, SearchChoice{SearchKind::kGreedy, EstimateKind::kManhattan}}) {
      SCOPED_TRACE(testing::Message() << DescribeSearch(choice) << (c.start ? " from one start" : " every pair"));
      const SurveyPlan plan{choice, c.start};
      CSurveyTally inOrder(searchMap.grid.Cells());
      for (const SurveyRow& row : Survey(*c.map, plan)) inOrder.Add(row);
      if (c.start && choice.kind == SearchKind::kGreedy) {
        ASSERT_TRUE(inOrder.Summary().worst.has_value()) << "no longer path to tie for the worst";
      }
      for (const std::size_t jobs : {1u, 2u, 7u}) {
        SCOPED_TRACE(testing::Message() << jobs << " jobs");
        CDistanceTables tables(searchMap.grid);
        std::optional<CSurveyTally> tally;
        CDeliveryWatch watch("tally");
        watch.Run([&] {
          tally.emplace(TallySurveyOnThreads(searchMap.grid, tables, plan, jobs));
          watch.Delivered();
        });
        ExpectSameTally(*tally, inOrder, searchMap.grid.FloorCells());
      }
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
  // And so does the survey that only tallies.
  ResetRecordedWindowSystem();
  const SearchMap searchMap(map);
  CDistanceTables tables(searchMap.grid);
  CDeliveryWatch watch("tally");
  watch.Run([&] {
    const CSurveyTally tally = TallySurveyOnThreads(searchMap.grid, tables, {SearchChoice{}, std::nullopt}, 4);
    EXPECT_EQ(static_cast<std::size_t>(tally.Summary().unreachable), unreachable);
    watch.Delivered();
  });
  EXPECT_EQ(RecordedWindowSystem().boxes.size(), unreachable);
}

}  // namespace
}  // namespace search_test
