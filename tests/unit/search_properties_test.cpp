#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "node_list.h"
#include "path_reading.h"
#include "recording_window_system.h"
#include "reference_search.h"

namespace {

// Map shapes, from empty to dense, plus walls with gaps and corridors.
MapValues RandomMap(std::mt19937& random, int shape) {
  MapValues map{};
  std::uniform_int_distribution<int> digit(1, 9);
  auto at = [&](int column, int row) -> std::int32_t& { return map[test_map::IndexOf({column, row})]; };
  switch (shape) {
    case 0:  // open
      break;
    case 1:
    case 2:
    case 3:
    case 4: {  // scattered obstacles, density 10 % to 55 %
      std::bernoulli_distribution blocked(0.1 + 0.15 * (shape - 1));
      for (std::int32_t& value : map) {
        value = blocked(random) ? digit(random) : 0;
      }
      break;
    }
    case 5: {  // vertical and horizontal walls with a few gaps
      std::uniform_int_distribution<int> column(0, 39), row(0, 29), gap(1, 4);
      for (int wall = 0; wall < 6; ++wall) {
        const int c = column(random);
        for (int r = 0; r < 30; ++r) {
          at(c, r) = 1;
        }
        for (int g = gap(random); g > 0; --g) {
          at(c, row(random)) = 0;
        }
        const int r = row(random);
        for (int cc = 0; cc < 40; ++cc) {
          at(cc, r) = 1;
        }
        for (int g = gap(random); g > 0; --g) {
          at(column(random), r) = 0;
        }
      }
      break;
    }
    default: {  // serpentine corridors, sometimes sealed
      std::bernoulli_distribution sealed(0.2);
      for (int c = 1; c < 40; c += 2) {
        const bool top = (c / 2) % 2 == 0;
        for (int r = 0; r < 30; ++r) {
          at(c, r) = 1;
        }
        if (!sealed(random)) {
          at(c, top ? 0 : 29) = 0;
        }
      }
      break;
    }
  }
  return map;
}

std::int32_t RandomCoordinate(std::mt19937& random, std::int32_t mapPixels) {
  // Mostly on the map, sometimes in the border band or far outside.
  std::uniform_int_distribution<int> kind(0, 19);
  switch (kind(random)) {
    case 0:
      return std::uniform_int_distribution<std::int32_t>(-16, -1)(random);
    case 1:
      return std::uniform_int_distribution<std::int32_t>(mapPixels, mapPixels + 40)(random);
    case 2:
      return std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(random);
    default:
      return std::uniform_int_distribution<std::int32_t>(0, mapPixels - 1)(random);
  }
}

// Every node of the last search, each cell at most once, and nothing on the
// border ring.
void ExpectOneNodePerWalkableCell(const CPathfinder& pathfinder) {
  std::set<std::int32_t> cells;
  for (const PathNode* head : {pathfinder.Nodes().OpenHead(), pathfinder.Nodes().ClosedHead()}) {
    for (const PathNode* node : ListNodes(head)) {
      ASSERT_TRUE(cells.insert(node->tile).second) << "two nodes for cell " << node->tile;
      ASSERT_EQ(pathfinder.Tiles()[static_cast<std::size_t>(node->tile)], 0) << "node on blocked cell " << node->tile;
      ASSERT_EQ(pathfinder.TileIndex(node->x, node->y), node->tile);
    }
  }
}

void ExpectWellFormedPath(const std::vector<Position>& path, std::int32_t startG) {
  ASSERT_GE(path.size(), 2u);
  ASSERT_LE(path.size(), 1200u);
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
    for (int request = 0; request < 12; ++request) {
      const std::int32_t sx = RandomCoordinate(random, 640), sy = RandomCoordinate(random, 480);
      const std::int32_t dx = RandomCoordinate(random, 640), dy = RandomCoordinate(random, 480);
      SCOPED_TRACE(testing::Message() << "shape " << shape << " round " << round << " request " << sx << ","
                                      << sy << " -> " << dx << "," << dy);
      ResetRecordedWindowSystem();
      const ReferenceResult expected = ReferencePath(map, sx, sy, dx, dy);
      const std::int32_t result = pathfinder.RequestPath(sx, sy, dx, dy);
      ASSERT_EQ(result, expected.found ? 1 : 0);
      const std::size_t boxes = expected.exhausted ? 1u : 0u;
      ASSERT_EQ(RecordedWindowSystem().boxes.size(), boxes);
      ASSERT_EQ(RecordedWindowSystem().quitCodes, std::vector<int>(boxes, 0));
      if (result == 0) {
        ASSERT_EQ(pathfinder.AtPathEnd(), 1);
        continue;
      }
      ++found;
      const std::int32_t startG = pathfinder.PathCursor()->g;
      const std::vector<Position> path = ReadPath(pathfinder);
      ASSERT_EQ(path, expected.path);
      ExpectWellFormedPath(path, startG);
      ExpectOneNodePerWalkableCell(pathfinder);
      ASSERT_TRUE(pathfinder.Nodes().IsStackEmpty());
    }
  }
  // The sealed and dense shapes refuse or exhaust often; even so, each shape
  // must exercise real searches.
  EXPECT_GT(found, 10);
}

std::string ShapeName(const testing::TestParamInfo<int>& info) {
  static const char* const kNames[] = {"Open",      "Sparse",        "Scattered", "Dense",
                                       "VeryDense", "WallsWithGaps", "Corridors"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Shapes, SearchProperties, testing::Range(0, 7), ShapeName);

}  // namespace
