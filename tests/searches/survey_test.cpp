// The survey: every pair of distinct floor tiles once, in the order of the
// tiles; each row the answer a single request gets; and the tally's
// figures. survey_threads_test.cpp has the survey on threads.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "recording_window_system.h"
#include "search_cases.h"
#include "survey_cases.h"
#include "searches/search_query.h"
#include "searches/survey.h"
#include "searches/survey_tally.h"
#include "tests/support/maps/random_search.h"

namespace search_test {
namespace {

TEST(Survey, EveryPairOfFloorTilesOnceInTheOrderOfTheTiles) {
  std::mt19937 random(3);
  const MapValues map = SparseMap(random);
  std::vector<std::int32_t> floor;
  for (int row = 0; row < test_map::kRows; ++row) {
    for (int column = 0; column < test_map::kColumns; ++column) {
      if (test_map::IsFloor(test_map::ValueAt(map, {column, row}))) floor.push_back(CellOf({column, row}));
    }
  }
  const std::vector<SurveyRow> rows = Survey(map, {});
  std::vector<std::pair<std::int32_t, std::int32_t>> expected, got;
  for (const std::int32_t start : floor) {
    for (const std::int32_t destination : floor) {
      if (start != destination) expected.emplace_back(start, destination);
    }
  }
  for (const SurveyRow& row : rows) got.emplace_back(row.start, row.destination);
  EXPECT_EQ(got, expected);

  const std::int32_t from = floor[floor.size() / 2];
  got.clear();
  for (const SurveyRow& row : Survey(map, {SearchChoice{}, from})) got.emplace_back(row.start, row.destination);
  expected.erase(std::remove_if(expected.begin(), expected.end(), [&](const auto& pair) { return pair.first != from; }),
                 expected.end());
  EXPECT_EQ(got, expected) << "one start: its destinations alone";
  EXPECT_TRUE(Survey(map, {SearchChoice{}, CellOf({5, 0})}).empty()) << "a wall has no requests";
}

// Each row of zandrel's survey is the window program's answer to presses at
// the two tiles' centres, as the pathfinder itself gives it; the other
// searches' rows are their single requests.
TEST(Survey, EachRowIsTheAnswerToASingleRequest) {
  std::mt19937 random(11);
  const MapValues map = SparseMap(random);
  SearchMap searchMap(map);
  CPathfinder pathfinder(map.data(), kWalkThreshold);
  CDistanceTables tables(searchMap.grid);
  CSearchQuery searchQuery(searchMap.grid, tables);
  for (const SearchChoice& choice : {SearchChoice{}, SearchChoice{SearchKind::kAStar, EstimateKind::kSquared, 1.0},
                                     SearchChoice{SearchKind::kGreedy, EstimateKind::kManhattan}}) {
    SCOPED_TRACE(DescribeSearch(choice));
    ResetRecordedWindowSystem();
    const std::vector<SurveyRow> rows = Survey(map, {choice, std::nullopt});
    ASSERT_FALSE(rows.empty());
    int unreachable = 0;
    for (const SurveyRow& row : rows) {
      const auto centre = [](std::int32_t cell, bool x) {
        return test_map::kTile * (x ? TileOfCell(cell).column : TileOfCell(cell).row) + test_map::kTile / 2;
      };
      const std::int32_t sx = centre(row.start, true), sy = centre(row.start, false);
      const std::int32_t dx = centre(row.destination, true), dy = centre(row.destination, false);
      const PathAnswer& answer = searchQuery.Ask(choice, sx, sy, dx, dy);
      ASSERT_EQ(answer.cells.refusal, RequestRefusal::kNone);
      ASSERT_EQ(row.found, answer.found);
      ASSERT_EQ(row.steps, answer.Steps());
      ASSERT_EQ(row.shortestSteps, answer.shortestSteps);
      if (choice.kind == SearchKind::kZandrel) {
        const WindowAnswer window = AskThePathfinder(pathfinder, sx, sy, dx, dy);
        ASSERT_EQ(row.found, window.found);
        ASSERT_EQ(row.steps, window.path.empty() ? 0 : static_cast<std::int32_t>(window.path.size()) - 1);
        ASSERT_EQ(row.counts.expanded, window.counts.expanded);
        ASSERT_EQ(row.counts.inserted, window.counts.inserted);
        ASSERT_EQ(row.counts.openMax, window.counts.openMax);
      }
      ASSERT_EQ(row.counts.expanded, answer.counts.expanded);
      ASSERT_EQ(row.counts.inserted, answer.counts.inserted);
      ASSERT_EQ(row.counts.improved, answer.counts.improved);
      ASSERT_EQ(row.counts.propagated, answer.counts.propagated);
      ASSERT_EQ(row.counts.openMax, answer.counts.openMax);
      unreachable += row.found ? 0 : 1;
    }
    EXPECT_GT(unreachable, 0) << "the map's pieces leave requests unreachable";
    if (choice.kind == SearchKind::kZandrel) {
      // The survey's unreachable requests, and the query's and the
      // pathfinder's one by one, each showed the search's error box.
      EXPECT_EQ(RecordedWindowSystem().boxes.size(), 3u * static_cast<std::size_t>(unreachable));
    }
  }
}

SurveyRow Row(std::int32_t start, std::int32_t destination, std::optional<std::int32_t> steps, std::int32_t fewest,
              std::int32_t expanded) {
  SurveyRow row{start, destination, steps.has_value(), steps.value_or(0), std::nullopt, {},
                PathCost::Steps(steps.value_or(0)), std::nullopt};
  if (steps) {
    row.shortestSteps = fewest;
    row.leastCost = PathCost::Steps(fewest);
  }
  row.counts.expanded = expanded;
  return row;
}

// Two tallies of a survey's rows, split anywhere, add up to the tally of
// all, whichever receives the other, and rows come in any order: the worst
// still the first of the largest in the survey's order.
TEST(SurveyTally, TalliesOfPartsAddUpToTheWhole) {
  const std::vector<SurveyRow> rows = {
      Row(50, 60, 4, 4, 10), Row(50, 61, 7, 5, 20), Row(51, 60, std::nullopt, 0, 30),
      Row(51, 61, 9, 7, 40), Row(52, 60, 5, 5, 1),
  };
  CSurveyTally whole(kGridCells);
  for (const SurveyRow& row : rows) whole.Add(row);
  ASSERT_TRUE(whole.Summary().worst.has_value());
  EXPECT_EQ(whole.Summary().worst->destination, 61);
  CSurveyTally backwards(kGridCells);
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) backwards.Add(*row);
  ASSERT_TRUE(backwards.Summary().worst.has_value());
  EXPECT_EQ(backwards.Summary().worst->start, 50);
  EXPECT_EQ(backwards.Summary().worst->destination, 61);
  for (std::size_t split = 0; split <= rows.size(); ++split) {
    for (const bool laterReceives : {false, true}) {
      SCOPED_TRACE(testing::Message() << "split at " << split << (laterReceives ? ", the later part receives" : ""));
      CSurveyTally earlier(kGridCells);
      CSurveyTally later(kGridCells);
      for (std::size_t i = 0; i < rows.size(); ++i) (i < split ? earlier : later).Add(rows[i]);
      CSurveyTally& sum = laterReceives ? later : earlier;
      sum.Add(laterReceives ? earlier : later);
      ExpectSameTally(sum, whole, std::vector<std::int32_t>{50, 51, 52, 60, 61});
    }
  }
}

TEST(SurveyTally, AddsUpTheRowsAsTheyCome) {
  CSurveyTally tally(kGridCells);
  const std::vector<SurveyRow> rows = {
      Row(50, 60, 4, 4, 10),  // shortest
      Row(50, 61, 7, 5, 20),  // 2 too many: the worst, as the first of the largest
      Row(51, 60, std::nullopt, 0, 30),
      Row(51, 61, 9, 7, 40),  // 2 too many again
  };
  for (const SurveyRow& row : rows) tally.Add(row);
  const SurveySummary& s = tally.Summary();
  EXPECT_EQ(s.requests, 4);
  EXPECT_EQ(s.found, 3);
  EXPECT_EQ(s.unreachable, 1);
  EXPECT_EQ(s.shortest, 1);
  EXPECT_EQ(s.longer, 2);
  EXPECT_EQ(s.maxExcess, PathCost::Steps(2));
  ASSERT_TRUE(s.worst.has_value());
  EXPECT_EQ(s.worst->destination, 61);
  EXPECT_EQ(s.worst->start, 50);
  EXPECT_EQ(s.histogram, (std::map<std::int32_t, std::int64_t>{{0, 1}, {2, 2}}));
  EXPECT_DOUBLE_EQ(*s.MeanExcess(), 4.0 / 3);
  EXPECT_DOUBLE_EQ(*s.MeanExpanded(), 25.0);
  EXPECT_DOUBLE_EQ(*tally.FromStart(50).MeanExcess(), 1.0);
  EXPECT_DOUBLE_EQ(*tally.FromStart(51).MeanExcess(), 2.0);
  EXPECT_EQ(tally.FromStart(51).unreachable, 1);
  EXPECT_DOUBLE_EQ(*tally.ToDestination(61).MeanExcess(), 2.0);
  EXPECT_EQ(tally.ToDestination(60).found, 1);
  EXPECT_FALSE(tally.FromStart(52).Surveyed());

  const CSurveyTally empty(kGridCells);
  EXPECT_FALSE(empty.Summary().MeanExcess() || empty.Summary().MeanExpanded() || empty.Summary().worst);

  // The heat: from start 50, each destination by its request; over every
  // pair, each start by its mean, a start that reaches nothing as such.
  const SearchMap open(test_map::OpenMap());
  const auto tileOf = [](std::int32_t cell) {
    return static_cast<std::size_t>(TileOfCell(cell).row * test_map::kColumns + TileOfCell(cell).column);
  };
  using Kind = SurveyTileHeat::Kind;
  const SurveyHeat from = HeatOfSurvey(tally, open.grid, 50);
  ASSERT_EQ(from.tiles.size(), static_cast<std::size_t>(kMapTiles));
  EXPECT_EQ(from.tiles[tileOf(50)].kind, Kind::kStart);
  EXPECT_EQ(from.tiles[tileOf(60)].kind, Kind::kExcess);
  EXPECT_DOUBLE_EQ(from.tiles[tileOf(60)].excess, 0.0);
  EXPECT_DOUBLE_EQ(from.tiles[tileOf(61)].excess, 2.0);
  EXPECT_EQ(from.tiles[tileOf(52)].kind, Kind::kNone);
  EXPECT_DOUBLE_EQ(from.largest, 2.0);
  CSurveyTally lost(kGridCells);
  lost.Add(Row(52, 60, std::nullopt, 0, 1));
  lost.Add(Row(53, 60, 3, 3, 1));
  const SurveyHeat every = HeatOfSurvey(lost, open.grid, std::nullopt);
  EXPECT_EQ(every.tiles[tileOf(52)].kind, Kind::kNoRoute);
  EXPECT_EQ(every.tiles[tileOf(53)].kind, Kind::kExcess);
  EXPECT_EQ(every.tiles[tileOf(60)].kind, Kind::kNone) << "a destination is no start";
}

// Where steps cost more than 1 the excess is cost, added up exactly, and
// the histogram rounds it up, so that 0 holds only the cheapest.
TEST(SurveyTally, AddsUpCostsExactly) {
  const auto row = [](std::int32_t destination, PathCost cost, PathCost least) {
    SurveyRow made{50, destination, true, 4, 4, {}, cost, least};
    return made;
  };
  CSurveyTally tally(kGridCells);
  tally.Add(row(60, {2, 1}, {2, 1}));  // the least
  tally.Add(row(61, {1, 3}, {3, 1}));  // 2 sqrt2 - 2 dearer, 0.83: bucket 1
  tally.Add(row(62, {9, 0}, {2, 2}));  // 7 - 2 sqrt2 dearer, 4.17: bucket 5, the worst
  tally.Add(row(63, {5, 0}, {3, 0}));  // 2 dearer: bucket 2
  const SurveySummary& s = tally.Summary();
  EXPECT_EQ(s.shortest, 1);
  EXPECT_EQ(s.longer, 3);
  EXPECT_EQ(s.excess, (CostSum{7, 0}));
  EXPECT_EQ(s.maxExcess, (PathCost{7, -2}));
  EXPECT_EQ(s.worst->destination, 62);
  EXPECT_EQ(s.histogram, (std::map<std::int32_t, std::int64_t>{{0, 1}, {1, 1}, {2, 1}, {5, 1}}));
  EXPECT_DOUBLE_EQ(*s.MeanExcess(), 7.0 / 4);
}

}  // namespace
}  // namespace search_test
