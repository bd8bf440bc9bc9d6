// The counts and the recorded cells, against the lists that the search
// leaves behind and against small searches worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "pathfinder/path_points.h"
#include "pathfinder/pathfinder.h"
#include "pathfinder/search_cell_recorder.h"
#include "pathfinder/search_counter.h"
#include "pathfinder/search_observer_pair.h"
#include "recording_window_system.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/random_search.h"
#include "tests/support/maps/test_map.h"
#include "tests/unit/node_list.h"

namespace {

using test_map::Cell;
using test_map::MapValues;

// A tile listed twice counts once here, so a duplicate node would make the set sizes fall short of
// the counter's figures.
std::set<std::int32_t> TilesOf(const PathNode* head) {
  std::set<std::int32_t> tiles;
  for (const PathNode* node : ListNodes(head)) tiles.insert(node->tile);
  return tiles;
}

TEST(SearchCounter, OneStepWorkedOutByHand) {
  // From the destination (1, 0): its node is opened and expanded; its five
  // walkable neighbours come onto OPEN, and the start (0, 0) among them has
  // the lowest f, so it is taken next and ends the search.
  const MapValues map = test_map::OpenMap();
  CPathfinder pathfinder(map.data(), kWalkThreshold);
  CSearchCounter counter;
  pathfinder.SetObserver(&counter);
  // Pixels 8, 8 and 24, 8 are the centres of tiles (0, 0) and (1, 0).
  ASSERT_EQ(pathfinder.RequestPath(8, 8, 24, 8), 1);
  const SearchCounts& counts = counter.Counts();
  // The destination and the start: the node that ends the search counts as expanded too.
  EXPECT_EQ(counts.expanded, 2);
  // The destination plus its neighbours (0, 0), (2, 0), (0, 1), (1, 1) and (2, 1); the tiles above
  // lie off the map.
  EXPECT_EQ(counts.inserted, 6);
  // Five, not six, because the destination has left OPEN before its neighbours come on.
  EXPECT_EQ(counts.openMax, 5);
  EXPECT_EQ(counts.improved, 0);
  EXPECT_EQ(counts.propagated, 0);
}

// Cross-checks on any search: the counts and the recorded cells against the
// lists the search leaves.
void ExpectFiguresMatchTheLists(const MapValues& map, Cell from, Cell to) {
  CPathfinder pathfinder(map.data(), kWalkThreshold);
  CSearchCounter counter;
  CSearchCellRecorder cells;
  // The pathfinder is given a single observer, so the pair passes the events of one search to
  // both, and their figures can be compared.
  CSearchObserverPair both(counter, cells);
  pathfinder.SetObserver(&both);
  const auto [sx, sy] = test_map::CentreOf(from);
  const auto [dx, dy] = test_map::CentreOf(to);
  ResetRecordedWindowSystem();
  const std::int32_t found = pathfinder.RequestPath(sx, sy, dx, dy);

  const std::set<std::int32_t> open = TilesOf(pathfinder.OpenHead());
  const std::set<std::int32_t> closed = TilesOf(pathfinder.ClosedHead());
  const SearchCounts& counts = counter.Counts();
  EXPECT_EQ(counts.expanded, static_cast<std::int32_t>(closed.size()));
  // A node counts once, when it is first put on OPEN; its move to CLOSED adds nothing, so the two
  // lists together hold every insertion.
  EXPECT_EQ(counts.inserted, static_cast<std::int32_t>(open.size() + closed.size()));
  EXPECT_GE(counts.openMax, static_cast<std::int32_t>(open.size()));
  // The 1 covers a search that never gets past the destination's own node, where inserted - 1
  // would be 0.
  EXPECT_LE(counts.openMax, std::max(1, counts.inserted - 1)) << "the destination's node leaves OPEN first";
  bool anyFell = false;
  // Goes over the whole grid, border included, so a cell recorded without being on either list
  // shows up as well.
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    const NodeList expected = open.contains(cell)     ? NodeList::kOpen
                                    : closed.contains(cell) ? NodeList::kClosed
                                                            : NodeList::kNone;
    EXPECT_EQ(cells.ListOf(cell), expected) << "cell " << cell;
    if (cells.FellByPropagation(cell)) {
      anyFell = true;
      EXPECT_NE(expected, NodeList::kNone) << "cell " << cell;
    }
  }
  // Checked both ways: a count without a marked cell fails, and so does a marked cell without a
  // count.
  EXPECT_EQ(anyFell, counts.propagated > 0);
  if (found == 1) {
    std::vector<PathPoint> points;
    // The start's g is its steps from the destination, since the search runs backwards. The points
    // include both ends, hence one more than g: a single step gives two points.
    const std::int32_t startG = pathfinder.PathCursor()->g;
    ReadPathPoints(pathfinder, points);
    EXPECT_EQ(static_cast<std::int32_t>(points.size()), startG + 1);
  }
}

TEST(SearchFigures, MatchTheListsOfKnownSearches) {
  const MapValues columnFive = test_map::ColumnFiveWall();
  SCOPED_TRACE("column wall: shorter routes pushed down");
  ExpectFiguresMatchTheLists(columnFive, {0, 0}, {10, 0});
  CPathfinder pathfinder(columnFive.data(), kWalkThreshold);
  CSearchCounter counter;
  pathfinder.SetObserver(&counter);
  // The same request as above, from the centre of (0, 0) to that of (10, 0), repeated because the
  // helper keeps its counter to itself.
  ASSERT_EQ(pathfinder.RequestPath(8, 8, 168, 8), 1);
  // Makes sure that this map does exercise improvement and propagation; with both at zero the
  // cross-checks above would pass without testing them.
  EXPECT_GT(counter.Counts().improved, 0);
  EXPECT_GT(counter.Counts().propagated, 0);
}

TEST(SearchFigures, MatchTheListsOnRandomMaps) {
  // One generator runs through all rounds, so a failing round can be reproduced only by drawing
  // the rounds before it.
  std::mt19937 random(31);
  for (int round = 0; round < 60; ++round) {
    const test_map::RandomSearch search = test_map::DrawRandomSearch(random, 30);
    SCOPED_TRACE(testing::Message() << "round " << round);
    ExpectFiguresMatchTheLists(search.map, search.from, search.to);
  }
}

}  // namespace
