// The query that answers with any search: for `zandrel` exactly the path
// query's answer, for the others the same refusals and the same figures,
// on presses anywhere a client area can have them.

#include <gtest/gtest.h>

#include <random>

#include "pathfinder/path_query.h"
#include "pathfinder/search_cell_recorder.h"
#include "search_cases.h"
#include "searches/search_query.h"
#include "tests/support/maps/random_search.h"

namespace search_test {
namespace {

// One press in ten is any 32-bit number, to reach the extremes of the coordinate range. The rest
// run from 20 below zero to 40 past the extent, so they fall mostly on the map and sometimes just
// outside it.
std::int32_t Press(std::mt19937& random, std::int32_t extent) {
  std::uniform_int_distribution<std::int32_t> near(-20, extent + 40), kind(0, 9);
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  return kind(random) == 0 ? any(random) : near(random);
}

// Each query has a map and a pathfinder of its own, so a search by one can't disturb what the
// other left behind. The order of the members matters: the tables refer to the grid in `mine`, and
// the queries to the pathfinders, so the maps have to be built first and destroyed last.
struct Queries {
  explicit Queries(const MapValues& map) : mine(map), theirs(map), tables(mine.grid) {}
  SearchMap mine;
  SearchMap theirs;
  CDistanceTables tables;
  CSearchQuery query{mine.pathfinder, tables};
  CPathQuery pathQuery{theirs.pathfinder};
};

TEST(SearchQuery, ZandrelAnswersExactlyAsThePathQuery) {
  std::mt19937 random(2026);
  for (int m = 0; m < 8; ++m) {
    Queries q(test_map::DrawRandomSearch(random, 10 * m).map);
    for (int i = 0; i < 150; ++i) {
      const std::int32_t sx = Press(random, test_map::kMapWidth), sy = Press(random, test_map::kMapHeight);
      const std::int32_t dx = Press(random, test_map::kMapWidth), dy = Press(random, test_map::kMapHeight);
      SCOPED_TRACE(testing::Message() << "map " << m << ": " << sx << "," << sy << " to " << dx << "," << dy);
      // A default SearchChoice is the zandrel search, the same one the path query runs, so even
      // the counts of its work must agree and not just the path.
      const PathAnswer mine = q.query.Ask(SearchChoice{}, sx, sy, dx, dy);
      const PathAnswer& theirs = q.pathQuery.Ask(sx, sy, dx, dy);
      EXPECT_EQ(mine.cells.start, theirs.cells.start);
      EXPECT_EQ(mine.cells.destination, theirs.cells.destination);
      EXPECT_EQ(mine.cells.refusal, theirs.cells.refusal);
      EXPECT_EQ(mine.found, theirs.found);
      EXPECT_EQ(mine.path, theirs.path);
      EXPECT_EQ(mine.shortestSteps, theirs.shortestSteps);
      EXPECT_EQ(mine.counts.expanded, theirs.counts.expanded);
      EXPECT_EQ(mine.counts.inserted, theirs.counts.inserted);
      EXPECT_EQ(mine.counts.improved, theirs.counts.improved);
      EXPECT_EQ(mine.counts.propagated, theirs.counts.propagated);
      EXPECT_EQ(mine.counts.openMax, theirs.counts.openMax);
    }
  }
}

// Every search refuses what the window program refuses, counts nothing
// then, and otherwise finds a path exactly when a route exists, as centres
// of its cells, start first.
TEST(SearchQuery, EverySearchRefusesAsTheWindowProgramAndFindsWhatExists) {
  std::mt19937 random(8);
  for (int m = 0; m < 4; ++m) {
    Queries q(test_map::DrawRandomSearch(random, 20 + 10 * m).map);
    for (int i = 0; i < 60; ++i) {
      const std::int32_t sx = Press(random, test_map::kMapWidth), sy = Press(random, test_map::kMapHeight);
      const std::int32_t dx = Press(random, test_map::kMapWidth), dy = Press(random, test_map::kMapHeight);
      // Asked once for each press and then held against every textbook search. The reference stays
      // good through the inner loop because those searches run on the other pathfinder.
      const PathAnswer& window = q.pathQuery.Ask(sx, sy, dx, dy);
      for (const SearchChoice& choice : EveryTextbookChoice()) {
        SCOPED_TRACE(testing::Message() << DescribeSearch(choice) << ": " << sx << "," << sy << " to " << dx << ","
                                        << dy);
        CSearchCellRecorder cells;
        const PathAnswer& answer = q.query.Ask(choice, sx, sy, dx, dy, &cells);
        // This stops the test on a mismatch, since the branch below takes the refusal as agreed.
        ASSERT_EQ(answer.cells.refusal, window.cells.refusal);
        EXPECT_EQ(answer.shortestSteps, window.shortestSteps);
        EXPECT_EQ(answer.found, window.found);
        if (answer.cells.refusal != RequestRefusal::kNone) {
          EXPECT_EQ(answer.counts.inserted, 0);
          EXPECT_TRUE(answer.path.empty());
          continue;
        }
        // Even a search that finds no route has expanded at least the cell it began from.
        EXPECT_GT(answer.counts.expanded, 0);
        // The search runs from the destination, so that cell is expanded whether or not a route
        // exists. Finding it closed in the caller's recorder, with the counts filled in as well,
        // shows that both observers were served.
        EXPECT_EQ(cells.ListOf(answer.cells.destination), NodeList::kClosed) << "the other observer saw it";
        if (answer.found) {
          // Both ends are in the path: 0 steps make one point, 5 steps make six.
          ASSERT_EQ(answer.path.size(), static_cast<std::size_t>(answer.Steps()) + 1);
          // Only the ends are compared with the window program's path. Between them the searches
          // may take different routes, and some of them longer ones.
          EXPECT_EQ(answer.path.front(), window.path.front());
          EXPECT_EQ(answer.path.back(), window.path.back());
          for (const PathPoint& point : answer.path) {
            EXPECT_TRUE(test_map::CellOfCentre(point.x, point.y).has_value()) << "not a tile's centre";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace search_test
