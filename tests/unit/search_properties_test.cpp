/*
 * Checks path requests on random maps against the reference model, and against rules that a path
 * must keep by itself. Each map gets a fresh pathfinder that serves a run of requests, so later
 * searches start from whatever earlier ones left. Every request is asked twice, and its answer,
 * figures and error boxes are compared with the model's. When a path is found, it is read through
 * the cursor and checked, then the search's lists are checked too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "node_list.h"
#include "pathfinder/search_counter.h"
#include "path_reading.h"
#include "recording_window_system.h"
#include "random_requests.h"
#include "reference_search.h"

namespace {

// Every node of the last search, each cell at most once, and nothing on the
// border ring.
void ExpectOneNodePerWalkableCell(const CPathfinder& pathfinder) {
  // One set serves both lists, so a cell that stands on OPEN and CLOSED at once fails as well.
  std::set<std::int32_t> cells;
  for (const PathNode* head : {pathfinder.OpenHead(), pathfinder.ClosedHead()}) {
    for (const PathNode* node : ListNodes(head)) {
      ASSERT_TRUE(cells.insert(node->tile).second) << "two nodes for cell " << node->tile;
      ASSERT_EQ(pathfinder.Grid().Tiles()[static_cast<std::size_t>(node->tile)], 0) << "node on blocked cell " << node->tile;
      ASSERT_EQ(pathfinder.TileIndex(node->x, node->y), node->tile);
    }
  }
}

void ExpectWellFormedPath(const std::vector<Position>& path, std::int32_t startG) {
  ASSERT_GE(path.size(), 2u);
  // 640 by 480 pixels in 16-pixel cells make 40 * 30 = 1200 cells.
  ASSERT_LE(path.size(), 1200u);
  // A diagonal step costs 1 like a straight one, so g at the start counts the steps: five
  // positions need a g of 4.
  ASSERT_EQ(static_cast<std::int32_t>(path.size()), startG + 1);
  std::set<Position> seen;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto [x, y] = path[i];
    ASSERT_EQ(x % 16, 8) << "not a cell centre at " << i;
    ASSERT_EQ(y % 16, 8) << "not a cell centre at " << i;
    ASSERT_TRUE(x > 0 && x < 640 && y > 0 && y < 480);
    ASSERT_TRUE(seen.insert(path[i]).second) << "cell visited twice at " << i;
    if (i > 0) {
      const int ddx = std::abs(x - path[i - 1].first);
      const int ddy = std::abs(y - path[i - 1].second);
      // Between centres each axis differs by a multiple of 16, so 16 and 16 is a diagonal
      // neighbour, while 0 and 0 would be the same cell.
      ASSERT_TRUE(ddx <= 16 && ddy <= 16 && ddx + ddy > 0) << "not neighbours at " << i;
    }
  }
}

class SearchProperties : public testing::TestWithParam<int> {};

TEST_P(SearchProperties, MatchTheReferenceOnSeededRandomMaps) {
  const int shape = GetParam();
  std::mt19937 random(static_cast<std::mt19937::result_type>(20261222 + shape));
  int found = 0;
  for (int round = 0; round < 60; ++round) {
    const MapValues map = RandomMap(random, shape);
    CPathfinder pathfinder(map.data(), 1);
    CSearchCounter counter;
    pathfinder.SetObserver(&counter);
    for (int request = 0; request < 12; ++request) {
      // Separate declarators are evaluated in order, which keeps the sequence of draws fixed for a
      // seed.
      const std::int32_t sx = RandomCoordinate(random, 640), sy = RandomCoordinate(random, 480);
      const std::int32_t dx = RandomCoordinate(random, 640), dy = RandomCoordinate(random, 480);
      SCOPED_TRACE(testing::Message() << "shape " << shape << " round " << round << " request " << sx << ","
                                      << sy << " -> " << dx << "," << dy);
      const ReferenceResult expected = ReferencePath(map, sx, sy, dx, dy);
      // The same request counted by the installed observer, then by the
      // search made for the counter, which must not call the observer too.
      for (const bool counting : {false, true}) {
        SCOPED_TRACE(counting ? "the counting request" : "the counter as observer");
        ResetRecordedWindowSystem();
        counter.Reset();
        const std::int32_t result =
            counting ? pathfinder.RequestPath(sx, sy, dx, dy, counter) : pathfinder.RequestPath(sx, sy, dx, dy);
        ASSERT_EQ(result, expected.found ? 1 : 0);
        // The figures, counted by the search and by the model on its own.
        const SearchCounts& counts = counter.Counts();
        ASSERT_EQ(counts.expanded, expected.expanded);
        ASSERT_EQ(counts.inserted, expected.inserted);
        ASSERT_EQ(counts.improved, expected.improved);
        ASSERT_EQ(counts.propagated, expected.propagated);
        ASSERT_EQ(counts.openMax, expected.openMax);
        const std::size_t boxes = expected.exhausted ? 1u : 0u;
        ASSERT_EQ(RecordedWindowSystem().boxes.size(), boxes);
        // One quit code of 0 goes with each error box; with no box the expected list is empty.
        ASSERT_EQ(RecordedWindowSystem().quitCodes, std::vector<int>(boxes, 0));
        if (result == 0) {
          ASSERT_EQ(pathfinder.AtPathEnd(), 1);
          continue;
        }
        // Only the first asking counts, so a request adds at most one.
        found += counting ? 0 : 1;
        // Taken before ReadPath walks the cursor away from the start.
        const std::int32_t startG = pathfinder.PathCursor()->g;
        const std::vector<Position> path = ReadPath(pathfinder);
        ASSERT_EQ(path, expected.path);
        ExpectWellFormedPath(path, startG);
        ExpectOneNodePerWalkableCell(pathfinder);
      }
    }
  }
  // The sealed and dense shapes refuse or exhaust often; even so, each shape
  // must exercise real searches.
  EXPECT_GT(found, 10);
}

std::string ShapeName(const testing::TestParamInfo<int>& info) {
  return kMapShapeNames[info.param];
}

// Range leaves out its end, so the shapes run from 0 to 6.
INSTANTIATE_TEST_SUITE_P(Shapes, SearchProperties, testing::Range(0, kMapShapes), ShapeName);

}  // namespace
