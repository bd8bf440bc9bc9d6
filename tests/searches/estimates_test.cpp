// The estimates by value: a tile 3 columns and 4 rows from the goal, in
// every direction, so that a gap taken from the wrong axis, left unsquared
// or signed shows; and the priorities that the searches give them.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "searches/estimates.h"
#include "searches/frontier_priority.h"
#include "tests/searches/expected_estimates.h"

namespace {

struct EstimateCase {
  const char* name;
  EstimateKind kind;
  double value;  // 3 columns and 4 rows away
};

const EstimateCase kCases[] = {
    {"chebyshev", EstimateKind::kChebyshev, 4},
    {"octile", EstimateKind::kOctile, 4 + (std::numbers::sqrt2 - 1) * 3},
    {"euclidean", EstimateKind::kEuclidean, 5},
    {"manhattan", EstimateKind::kManhattan, 7},
    {"squared", EstimateKind::kSquared, 48.0 * 48.0 + 64.0 * 64.0},  // pixels: 16 a tile
};

// Greedy's priority is the estimate itself.
double Estimate(EstimateKind kind, std::int32_t cell, std::int32_t goal) {
  return FrontierPriority({SearchKind::kGreedy, kind}, cell, 0, goal);
}

TEST(Estimates, ATileThreeColumnsAndFourRowsAwayInEveryDirection) {
  const MapTile goal{10, 10};
  const MapTile around[] = {{13, 14}, {7, 14}, {13, 6}, {7, 6}};
  for (const EstimateCase& c : kCases) {
    for (const MapTile tile : around) {
      SCOPED_TRACE(testing::Message() << c.name << " from " << tile.column << "," << tile.row << " to 10,10");
      EXPECT_DOUBLE_EQ(Estimate(c.kind, CellOf(tile), CellOf(goal)), c.value);
      EXPECT_DOUBLE_EQ(Estimate(c.kind, CellOf(goal), CellOf(tile)), c.value) << "the other way";
      EXPECT_DOUBLE_EQ(search_test::ExpectedEstimate(c.kind, tile, goal), c.value) << "the other tests' own";
    }
    EXPECT_EQ(Estimate(c.kind, CellOf(goal), CellOf(goal)), 0) << c.name << " at the goal";
  }
  // The functors the searches are built on, with the axes swapped: four
  // columns and three rows.
  EXPECT_DOUBLE_EQ(estimate::CChebyshev{}(CellOf({14, 13}), CellOf(goal)), kCases[0].value);
  EXPECT_DOUBLE_EQ(estimate::COctile{}(CellOf({14, 13}), CellOf(goal)), kCases[1].value);
  EXPECT_DOUBLE_EQ(estimate::CEuclidean{}(CellOf({14, 13}), CellOf(goal)), kCases[2].value);
  EXPECT_DOUBLE_EQ(estimate::CManhattan{}(CellOf({14, 13}), CellOf(goal)), kCases[3].value);
  EXPECT_DOUBLE_EQ(estimate::CSquared{}(CellOf({14, 13}), CellOf(goal)), kCases[4].value);
}

// A*'s priority adds the steps taken to the weighted estimate.
TEST(Estimates, AStarWeighsTheEstimate) {
  const std::int32_t cell = CellOf({7, 14});
  const std::int32_t goal = CellOf({10, 10});
  for (const EstimateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(FrontierPriority({SearchKind::kAStar, c.kind, 2.5}, cell, 9, goal), 9 + 2.5 * c.value);
    EXPECT_DOUBLE_EQ(FrontierPriority({SearchKind::kAStar, c.kind, 0.0}, cell, 9, goal), 9);
  }
}

}  // namespace
