// The shortest-path reference: known distances, valid routes, and no route
// shorter than its own, checked by relaxing every edge until nothing
// changes (a method that shares nothing with a breadth-first search).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "pathfinder/path_points.h"
#include "pathfinder/random_map.h"
#include "pathfinder/shortest_path.h"
#include "recording_window_system.h"
#include "tests/support/maps/test_map.h"

namespace {

using test_map::MapValues;

// Cell numbers count a border ring around the map, so the tile at column 0, row 0 isn't cell 0.
// The tests use a bare 0 as a border cell.
std::int32_t Cell(int column, int row) { return CellOf({column, row}); }

// IsMapCell must come first: a border cell or a number off the grid ends there and is never turned
// into a tile to look up in the map.
bool Floor(const MapValues& map, std::int32_t cell) {
  return IsMapCell(cell) && test_map::IsFloor(test_map::ValueAt(map, {TileOfCell(cell).column, TileOfCell(cell).row}));
}

// Fewest steps from `from` to every cell, by repeated relaxation.
std::vector<int> RelaxedDistances(const MapValues& map, std::int32_t from) {
  // Longer than any walk over the grid, yet small enough that adding 1 can't overflow. Relaxing
  // from an unreached cell therefore needs no test of its own: kFar + 1 is never less than a
  // stored distance.
  constexpr int kFar = 1 << 20;
  std::vector<int> distance(kGridCells, kFar);
  // A start on a wall gets its 0 too, but nothing spreads from it, because the loop below skips
  // cells that aren't floor. The caller has to treat such a start as having no route.
  distance[static_cast<std::size_t>(from)] = 0;
  // This ends because each change lowers a distance by at least 1 and none falls below 0. A pass
  // may read distances it has just lowered, which only saves passes.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::int32_t a = 0; a < kGridCells; ++a) {
      if (!Floor(map, a)) continue;
      for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
          const int column = TileOfCell(a).column + dc, row = TileOfCell(a).row + dr;
          if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) continue;
          const auto b = static_cast<std::size_t>(Cell(column, row));
          // With both offsets 0 the neighbour is the cell itself, and d + 1 < d is false, so that
          // case needs no exception. A diagonal is taken without a look at the two cells beside
          // it, the same rule the reference is held to.
          if (Floor(map, Cell(column, row)) && distance[static_cast<std::size_t>(a)] + 1 < distance[b]) {
            distance[b] = distance[static_cast<std::size_t>(a)] + 1;
            changed = true;
          }
        }
      }
    }
  }
  for (int& d : distance) d = d == kFar ? -1 : d;
  return distance;
}

TEST(ShortestPath, OnAnOpenMapItIsTheLargerOfTheTwoOffsets) {
  const MapValues map = test_map::OpenMap();
  CPathfinder pathfinder(map.data(), kWalkThreshold);
  CShortestPath shortest(pathfinder);
  // The offsets are 39 columns and 29 rows. A diagonal step covers one of each, so 29 diagonal and
  // 10 straight steps make 39.
  EXPECT_EQ(shortest.Steps(Cell(0, 0), Cell(39, 29)), 39);
  EXPECT_EQ(shortest.Steps(Cell(5, 20), Cell(7, 2)), 18);
  EXPECT_EQ(shortest.Steps(Cell(4, 4), Cell(4, 4)), 0);
  EXPECT_EQ(shortest.Route(Cell(4, 4), Cell(4, 4)), std::vector<std::int32_t>{Cell(4, 4)});
}

TEST(ShortestPath, BlockedOrOffTheMapOrWalledInHasNone) {
  // The first three walls close off the corner tile. The last two stand on either side of the
  // diagonal from (3, 3) to (4, 4), and (9, 9) serves as a start on a wall.
  const MapValues map = test_map::OpenMap({{1, 0}, {0, 1}, {1, 1}, {9, 9}, {4, 3}, {3, 4}});
  CPathfinder pathfinder(map.data(), kWalkThreshold);
  CShortestPath shortest(pathfinder);
  EXPECT_EQ(shortest.Steps(Cell(0, 0), Cell(5, 5)), std::nullopt) << "walled in";
  EXPECT_EQ(shortest.Steps(Cell(9, 9), Cell(5, 5)), std::nullopt) << "on a wall";
  EXPECT_EQ(shortest.Steps(Cell(5, 5), 0), std::nullopt) << "the border";
  EXPECT_EQ(shortest.Steps(Cell(5, 5), kNoCell), std::nullopt);
  EXPECT_EQ(shortest.Steps(Cell(5, 5), kGridCells), std::nullopt);
  EXPECT_TRUE(shortest.Route(Cell(0, 0), Cell(5, 5)).empty());
  EXPECT_EQ(shortest.Steps(Cell(3, 3), Cell(4, 4)), 1) << "a diagonal between two walls is a step";
}

TEST(ShortestPath, IsNeverLongerThanAnyRouteAndItsRoutesAreWalkable) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> column(0, 39), row(0, 29);
  int searchLonger = 0;
  for (int round = 0; round < 12; ++round) {
    const MapValues map = RandomMap(random, 35, 1);
    CPathfinder pathfinder(map.data(), kWalkThreshold);
    CShortestPath shortest(pathfinder);
    const std::int32_t from = Cell(column(random), row(random));
    const std::vector<int> distance = RelaxedDistances(map, from);
    for (int i = 0; i < 40; ++i) {
      const std::int32_t to = Cell(column(random), row(random));
      // The distance table holds 0 for the start even on a wall, so the start is tested here as
      // well. A -1 stands for no route, as in value_or(-1) below.
      const int expected = Floor(map, from) ? distance[static_cast<std::size_t>(to)] : -1;
      SCOPED_TRACE(testing::Message() << "round " << round << ", cells " << from << " to " << to);
      const std::optional<std::int32_t> steps = shortest.Steps(from, to);
      ASSERT_EQ(steps.value_or(-1), expected);
      const std::vector<std::int32_t> route = shortest.Route(from, to);
      // A route lists both ends: 0 steps give one cell, 39 steps give 40, and no route (-1) gives
      // an empty list.
      ASSERT_EQ(static_cast<int>(route.size()), expected + 1);
      if (route.empty()) continue;
      EXPECT_EQ(route.front(), from);
      EXPECT_EQ(route.back(), to);
      for (std::size_t k = 0; k < route.size(); ++k) {
        EXPECT_TRUE(Floor(map, route[k]));
        if (k > 0) {
          EXPECT_LE(std::abs(TileOfCell(route[k]).column - TileOfCell(route[k - 1]).column), 1);
          EXPECT_LE(std::abs(TileOfCell(route[k]).row - TileOfCell(route[k - 1]).row), 1);
        }
      }
      // The A* search finds a path exactly when a route exists, never a
      // shorter one, and sometimes a longer one.
      ResetRecordedWindowSystem();
      const test_map::Pixel start = test_map::CentreOf({TileOfCell(from).column, TileOfCell(from).row});
      const test_map::Pixel destination = test_map::CentreOf({TileOfCell(to).column, TileOfCell(to).row});
      const std::int32_t found = pathfinder.RequestPath(start.x, start.y, destination.x, destination.y);
      if (from == to) continue;
      EXPECT_EQ(found == 1, steps.has_value());
      if (found == 1) {
        std::vector<PathPoint> points;
        ReadPathPoints(pathfinder, points);
        // The points include the start, so a path has one step fewer than it has points.
        EXPECT_GE(static_cast<int>(points.size()) - 1, *steps);
        searchLonger += static_cast<int>(points.size()) - 1 > *steps ? 1 : 0;
      }
    }
  }
  // Without at least one longer path, the comparison above would never have been tried on anything
  // but equal lengths.
  EXPECT_GT(searchLonger, 0) << "on these maps the estimate leads the search astray at times";
}

}  // namespace

