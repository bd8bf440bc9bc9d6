// The one table of fewest steps and its route: known distances, valid
// routes, and no route shorter than the tests' own fewest steps, which
// relax every move until nothing changes (a method that shares nothing
// with a breadth-first search); and the window program's search never
// shorter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "pathfinder/path_points.h"
#include "pathfinder/random_map.h"
#include "recording_window_system.h"
#include "search_cases.h"
#include "searches/distance_tables.h"
#include "tests/support/maps/fewest_steps.h"

namespace search_test {
namespace {

std::int32_t CellAt(int column, int row) { return CellOf({column, row}); }

bool Floor(const MapValues& map, std::int32_t cell) {
  return IsMapCell(cell) && test_map::IsFloor(test_map::ValueAt(map, TileOfCell(cell)));
}

TEST(FewestSteps, OnAnOpenMapItIsTheLargerOfTheTwoOffsets) {
  const SearchMap map(test_map::OpenMap());
  CDistanceTables tables(map.grid);
  EXPECT_EQ(tables.Steps(CellAt(0, 0), CellAt(39, 29)), 39);
  EXPECT_EQ(tables.Steps(CellAt(5, 20), CellAt(7, 2)), 18);
  EXPECT_EQ(tables.Steps(CellAt(4, 4), CellAt(4, 4)), 0);
  EXPECT_EQ(FewestStepsRoute(map.grid, CellAt(4, 4), CellAt(4, 4)), std::vector<std::int32_t>{CellAt(4, 4)});
}

TEST(FewestSteps, BlockedOrOffTheMapOrWalledInHasNone) {
  const SearchMap map(test_map::OpenMap({{1, 0}, {0, 1}, {1, 1}, {9, 9}, {4, 3}, {3, 4}}));
  CDistanceTables tables(map.grid);
  EXPECT_EQ(tables.Steps(CellAt(0, 0), CellAt(5, 5)), std::nullopt) << "walled in";
  EXPECT_EQ(tables.Steps(CellAt(9, 9), CellAt(5, 5)), std::nullopt) << "on a wall";
  EXPECT_EQ(tables.Steps(CellAt(5, 5), 0), std::nullopt) << "the border";
  EXPECT_EQ(tables.Steps(CellAt(5, 5), kNoCell), std::nullopt);
  EXPECT_EQ(tables.Steps(CellAt(5, 5), kGridCells), std::nullopt);
  EXPECT_TRUE(FewestStepsRoute(map.grid, CellAt(0, 0), CellAt(5, 5)).empty());
  EXPECT_TRUE(FewestStepsRoute(map.grid, CellAt(9, 9), CellAt(5, 5)).empty()) << "from a wall";
  EXPECT_TRUE(FewestStepsRoute(map.grid, CellAt(5, 5), kNoCell).empty());
  EXPECT_EQ(tables.Steps(CellAt(3, 3), CellAt(4, 4)), 1) << "a diagonal between two walls is a step";
}

TEST(FewestSteps, AreNeverLongerThanAnyRouteAndTheirRoutesAreWalkable) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> column(0, 39), row(0, 29);
  int searchLonger = 0;
  for (int round = 0; round < 12; ++round) {
    const SearchMap map(RandomMap(random, 35, 1));
    CDistanceTables tables(map.grid);
    CPathfinder pathfinder(map.map.data(), kWalkThreshold);
    const std::int32_t from = CellAt(column(random), row(random));
    const test_map::CFewestSteps reference(map.map, TileOfCell(from));
    for (int i = 0; i < 40; ++i) {
      const std::int32_t to = CellAt(column(random), row(random));
      const std::optional<std::int32_t> expected = reference.To(TileOfCell(to));
      SCOPED_TRACE(testing::Message() << "round " << round << ", cells " << from << " to " << to);
      const std::optional<std::int32_t> steps = tables.Steps(from, to);
      ASSERT_EQ(steps, expected);
      const std::vector<std::int32_t> route = FewestStepsRoute(map.grid, from, to);
      ASSERT_EQ(static_cast<int>(route.size()), expected.value_or(-1) + 1);
      if (route.empty()) continue;
      EXPECT_EQ(route.front(), from);
      EXPECT_EQ(route.back(), to);
      for (std::size_t k = 0; k < route.size(); ++k) {
        EXPECT_TRUE(Floor(map.map, route[k]));
        if (k > 0) {
          EXPECT_LE(std::abs(TileOfCell(route[k]).column - TileOfCell(route[k - 1]).column), 1);
          EXPECT_LE(std::abs(TileOfCell(route[k]).row - TileOfCell(route[k - 1]).row), 1);
        }
      }
      // The A* search finds a path exactly when a route exists, never a
      // shorter one, and sometimes a longer one.
      ResetRecordedWindowSystem();
      const test_map::Pixel start = test_map::CentreOf(TileOfCell(from));
      const test_map::Pixel destination = test_map::CentreOf(TileOfCell(to));
      const std::int32_t found = pathfinder.RequestPath(start.x, start.y, destination.x, destination.y);
      if (from == to) continue;
      EXPECT_EQ(found == 1, steps.has_value());
      if (found == 1) {
        std::vector<PathPoint> points;
        ReadPathPoints(pathfinder, points);
        EXPECT_GE(static_cast<int>(points.size()) - 1, *steps);
        searchLonger += static_cast<int>(points.size()) - 1 > *steps ? 1 : 0;
      }
    }
  }
  EXPECT_GT(searchLonger, 0) << "on these maps the estimate leads the search astray at times";
}

// Among routes of equal steps the route is the one that the breadth-first
// search from the destination meets first, trying neighbours in the
// search's order: from (0, 0) to (2, 2) around a wall at (1, 1), by (1, 0),
// up-left of (2, 1), which the destination (2, 2) meets before (1, 2).
TEST(FewestSteps, TheRouteAmongEqualsFallsTheSameWayEachTime) {
  const SearchMap map(test_map::OpenMap({{1, 1}}));
  EXPECT_EQ(FewestStepsRoute(map.grid, CellAt(0, 0), CellAt(2, 2)),
            (std::vector<std::int32_t>{CellAt(0, 0), CellAt(1, 0), CellAt(2, 1), CellAt(2, 2)}));
}

}  // namespace
}  // namespace search_test
