/*
 * Checks that the events a search sends to its observer are enough to rebuild it. A replaying
 * observer keeps its own OPEN, CLOSED and cost table from the events, and checks each event
 * against them as it arrives. After the request, its lists, costs and parent chain are compared
 * with the pathfinder's nodes and path. This runs on a few known maps and on seeded random ones; a
 * last test checks that refused requests and a removed observer produce no events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "node_list.h"
#include "path_reading.h"
#include "pathfinder/search_observer.h"
#include "recording_window_system.h"
#include "tests/support/maps/random_search.h"

namespace {

// Rebuilds the lists of a search from its events alone: OPEN ordered by the
// insertion rule (in front of the first node whose current f is not
// smaller), CLOSED by taking OPEN's first node, costs and parents as the
// events leave them. If the events leave anything out, the rebuilt lists
// and path differ from the pathfinder's.
class CReplayingObserver : public CSearchObserver {
 public:
  // parent is a tile index, with -1 for the destination's node, which has none.
  struct Costs {
    std::int32_t parent, g, f;
  };

  void OnOpened(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    // Only nodes with a smaller f are passed: a 5 entering 3, 5, 8 goes second, ahead of the older
    // 5. The place is looked up by the current costs, so earlier improvements count here.
    auto at = std::find_if(m_open.begin(), m_open.end(), [&](std::int32_t t) { return m_costs[t].f >= f; });
    if (m_costs.empty()) {
      EXPECT_EQ(parent, -1) << "the first node opened is the destination's";
    }
    EXPECT_FALSE(m_costs.contains(tile)) << "cell " << tile << " opened twice";
    m_costs[tile] = {parent, g, f};
    m_open.insert(at, tile);
    ++m_nOpened;
    m_nOpenMax = std::max(m_nOpenMax, static_cast<int>(m_open.size()));
  }
  void OnExpanded(std::int32_t tile) override {
    ASSERT_FALSE(m_open.empty());
    EXPECT_EQ(m_open.front(), tile) << "the node closed is not OPEN's first";
    m_open.erase(m_open.begin());
    // Newest first, the order in which the pathfinder's CLOSED list is compared later.
    m_closed.insert(m_closed.begin(), tile);
  }
  void OnImprovedOpen(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    EXPECT_NE(std::find(m_open.begin(), m_open.end(), tile), m_open.end()) << "not on OPEN: " << tile;
    // m_open is left as it is: an improved node keeps its place on OPEN even if its f is now below
    // that of nodes ahead of it.
    Improve(tile, parent, g, f);
    ++m_nImproved;
  }
  void OnImprovedClosed(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    EXPECT_NE(std::find(m_closed.begin(), m_closed.end(), tile), m_closed.end()) << "not on CLOSED: " << tile;
    Improve(tile, parent, g, f);
    ++m_nImproved;
  }
  void OnPropagated(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    // The node may be on either list, so membership is not checked; Improve still demands that it
    // was opened before.
    Improve(tile, parent, g, f);
    ++m_nPropagated;
  }
  // Kept as a list so that a missing or repeated end shows up, not only a wrong result.
  void OnSearchEnded(bool found) override { m_ends.push_back(found); }

  // Cells from `tile` along the parents, as the path cursor walks them.
  std::vector<std::int32_t> ChainFrom(std::int32_t tile) const {
    std::vector<std::int32_t> chain;
    // A chain without a loop holds each known cell at most once. The size bound stops a parent
    // cycle, which then gives a chain longer than the number of known cells.
    while (tile != -1 && chain.size() <= m_costs.size()) {
      chain.push_back(tile);
      tile = m_costs.at(tile).parent;
    }
    return chain;
  }

  std::vector<std::int32_t> m_open, m_closed;
  std::map<std::int32_t, Costs> m_costs;
  std::vector<bool> m_ends;
  int m_nOpened = 0, m_nImproved = 0, m_nPropagated = 0, m_nOpenMax = 0;

 private:
  void Improve(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) {
    // A failed ASSERT returns from this helper only; the calling event handler goes on and still
    // counts the event.
    ASSERT_TRUE(m_costs.contains(tile));
    EXPECT_LT(g, m_costs[tile].g) << "an improvement that does not lower g";
    m_costs[tile] = {parent, g, f};
  }
};

std::vector<std::int32_t> Tiles(const PathNode* head) {
  std::vector<std::int32_t> tiles;
  for (const PathNode* node : ListNodes(head)) tiles.push_back(node->tile);
  return tiles;
}

// Every request of a map is watched; the rebuilt lists, costs and path must
// be the pathfinder's own.
void ExpectEventsRebuildTheSearch(const MapValues& map, Cell from, Cell to, bool improvesClosed) {
  CPathfinder pathfinder(map.data(), 1);
  CReplayingObserver observer;
  pathfinder.SetObserver(&observer);
  ResetRecordedWindowSystem();
  const auto [sx, sy] = Centre(from);
  const auto [dx, dy] = Centre(to);
  const std::int32_t found = pathfinder.RequestPath(sx, sy, dx, dy);

  // Exactly one end event is expected, and it must agree with the returned result.
  ASSERT_EQ(observer.m_ends, std::vector<bool>{found == 1});
  EXPECT_EQ(observer.m_open, Tiles(pathfinder.OpenHead()));
  EXPECT_EQ(observer.m_closed, Tiles(pathfinder.ClosedHead()));
  // Each opened node must finish on exactly one of the two lists; a lost or doubled node breaks
  // the sum.
  EXPECT_EQ(observer.m_nOpened, static_cast<int>(observer.m_open.size() + observer.m_closed.size()));
  for (const PathNode* head : {pathfinder.OpenHead(), pathfinder.ClosedHead()}) {
    for (const PathNode* node : ListNodes(head)) {
      const auto& costs = observer.m_costs.at(node->tile);
      EXPECT_EQ(costs.g, node->g) << "cell " << node->tile;
      EXPECT_EQ(costs.f, node->f) << "cell " << node->tile;
      EXPECT_EQ(costs.parent, node->parent == nullptr ? -1 : node->parent->tile) << "cell " << node->tile;
    }
  }
  // False means only that propagation is not demanded; it may still happen.
  if (improvesClosed) {
    EXPECT_GT(observer.m_nPropagated, 0);
  }
  if (found == 0) return;

  const std::int32_t startTile = pathfinder.TileIndex(sx, sy);
  // CLOSED is newest first, so the last node taken stands at its front.
  EXPECT_EQ(observer.m_closed.front(), startTile) << "the search ends when the start's node is taken";
  std::vector<Position> chain;
  for (std::int32_t tile : observer.ChainFrom(startTile)) {
    // The grid has a border ring around the map, so map column 0 is grid column 1; the same holds
    // for rows.
    const std::int32_t column = tile % pathfinder.Grid().Columns() - 1;
    const std::int32_t row = tile / pathfinder.Grid().Columns() - 1;
    chain.push_back(Centre({column, row}));
  }
  // g counts steps from the destination, so a start with g = 3 has a chain of 4 cells.
  EXPECT_EQ(static_cast<std::int32_t>(chain.size()), observer.m_costs.at(startTile).g + 1);
  EXPECT_EQ(chain, ReadPath(pathfinder));
}

TEST(SearchObserver, EventsRebuildKnownSearches) {
  struct Case {
    const char* name;
    MapValues map;
    Cell from, to;
    bool improvesClosed;
  };
  // In the tie case, cells (4, 6) and (6, 6) are equally far from the start, so the rebuilt OPEN
  // matches only if equal f values are ordered the same way.
  const Case cases[] = {
      {"open map, corner to corner", test_map::OpenMap(), {0, 0}, {39, 29}, false},
      {"detour with a tie", test_map::OpenMap({{5, 6}}), {5, 5}, {5, 7}, false},
      {"column wall: shorter routes pushed down", test_map::ColumnFiveWall(), {0, 0}, {10, 0}, true},
      {"walled-in start: OPEN runs empty", test_map::WalledInCorner(), {0, 0}, {5, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectEventsRebuildTheSearch(c.map, c.from, c.to, c.improvesClosed);
  }
}

// The seed is fixed, so a failing round can be repeated. Propagation is not demanded, because a
// random map may not need any.
TEST(SearchObserver, EventsRebuildSearchesOnRandomMaps) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 40; ++round) {
    const test_map::RandomSearch search = test_map::DrawRandomSearch(random, 30);
    SCOPED_TRACE(testing::Message() << "round " << round);
    ExpectEventsRebuildTheSearch(search.map, search.from, search.to, false);
  }
}

// The first three requests are refused with the observer installed; the last is accepted after it
// was removed. The counters must still be untouched after all four.
TEST(SearchObserver, RefusalsAndUninstalledObserversSeeNothing) {
  const MapValues map = test_map::OpenMap({{3, 3}});
  CPathfinder pathfinder(map.data(), 1);
  CReplayingObserver observer;
  pathfinder.SetObserver(&observer);
  EXPECT_EQ(pathfinder.RequestPath(3 * 16, 3 * 16, 100, 100), 0);  // start on a wall
  EXPECT_EQ(pathfinder.RequestPath(3, 3, 12, 12), 0);              // one cell
  EXPECT_EQ(pathfinder.RequestPath(8, 8, 650, 100), 0);            // beside the map
  pathfinder.SetObserver(nullptr);
  EXPECT_EQ(pathfinder.RequestPath(8, 8, 100, 100), 1);
  EXPECT_EQ(observer.m_nOpened, 0);
  EXPECT_TRUE(observer.m_ends.empty());
}

}  // namespace
