/*
 * Checks the grid that is built from a map: 40 by 30 values, row by row, become 42 by 32 tiles
 * inside a blocked border. A tile holds 1 where it is blocked, while IsWalkable answers the other
 * way round, with 1 for walkable. The tests follow pixels to tiles, compare map values with the
 * threshold, and check what a pathfinder copies, shares or keeps to itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <span>

#include "pathfinder/pathfinder.h"
#include "tests/support/maps/test_map.h"

namespace {

using test_map::MapValues;
using test_map::OpenMap;

TEST(WalkabilityGrid, OpenMapHasOnlyTheBorderBlocked) {
  const MapValues map = OpenMap();
  const CPathfinder pathfinder(map.data(), 1);
  ASSERT_EQ(pathfinder.Grid().Rows(), 32);
  ASSERT_EQ(pathfinder.Grid().Columns(), 42);
  ASSERT_EQ(pathfinder.Grid().Tiles().size(), 1344u);
  const std::span<const std::int32_t> tiles = pathfinder.Grid().Tiles();
  int blocked = 0;
  for (int r = 0; r < 32; ++r) {
    for (int c = 0; c < 42; ++c) {
      const bool border = r == 0 || r == 31 || c == 0 || c == 41;
      ASSERT_EQ(tiles[r * 42 + c], border ? 1 : 0) << "row " << r << " column " << c;
      blocked += tiles[r * 42 + c];
    }
  }
  // Two border rows of 42 and two columns of the remaining 30 give 84 + 60 = 144. Summing the
  // tiles counts the blocked ones because each was just asserted to be 0 or 1.
  EXPECT_EQ(blocked, 144);
}

TEST(WalkabilityGrid, MapValuesAreComparedSignedWithTheThreshold) {
  struct Case {
    std::int32_t value;
    std::int32_t threshold;
    std::int32_t walkable;
  };
  // Walkable means value < threshold, so an equal value blocks. In an unsigned comparison INT_MIN
  // and -1 would become large numbers and block.
  const Case cases[] = {
      {0, 1, 1},  {1, 1, 0},  {9, 1, 0},         {-1, 1, 1},      {INT_MIN, 1, 1},
      {INT_MAX, 1, 0}, {4, 5, 1}, {5, 5, 0}, {-3, -2, 1}, {-2, -2, 0},
  };
  for (const Case& c : cases) {
    MapValues map = OpenMap();
    map[0] = c.value;
    const CPathfinder pathfinder(map.data(), c.threshold);
    EXPECT_EQ(pathfinder.IsWalkable(8, 8), c.walkable) << "value " << c.value << " threshold " << c.threshold;
    // map[0] lands on tile 43, which is row 1, column 1, just inside the border.
    EXPECT_EQ(pathfinder.Grid().Tiles()[43], 1 - c.walkable);
  }
}

TEST(WalkabilityGrid, EachMapCellDecidesItsOwnGridCell) {
  // One blocked cell at a time must block exactly grid cell (row+1)*42+column+1.
  for (const int index : {0, 39, 40, 41, 84, 1159, 1160, 1199}) {
    MapValues map = OpenMap();
    map[static_cast<std::size_t>(index)] = 1;
    const CPathfinder pathfinder(map.data(), 1);
    const std::span<const std::int32_t> tiles = pathfinder.Grid().Tiles();
    // Index 39 ends map row 0 at 42 + 39 + 1 = 82, and index 40 starts row 1 at 2 * 42 + 0 + 1 =
    // 85; the two tiles between them are border.
    const int expected = (index / 40 + 1) * 42 + index % 40 + 1;
    for (int cell = 0; cell < 1344; ++cell) {
      const int r = cell / 42;
      const int c = cell % 42;
      const bool border = r == 0 || r == 31 || c == 0 || c == 41;
      ASSERT_EQ(tiles[cell], (border || cell == expected) ? 1 : 0) << "map index " << index << " grid " << cell;
    }
  }
}

TEST(WalkabilityGrid, TileIndexUsesTheFlooringShift) {
  const MapValues map = OpenMap();
  const CPathfinder pathfinder(map.data(), 1);
  struct Case {
    std::int32_t x, y, index;
  };
  // A shift rounds down, so x = -1 gives column -1 and tile 42 in the left border, where a
  // division would give tile 43. The index is not limited to its row: x = -17 gives 42 - 2 + 1 =
  // 41, the last tile of the row above.
  const Case cases[] = {
      {0, 0, 43},     {15, 15, 43},   {16, 0, 44},     {0, 16, 85},    {639, 479, 1300},
      {-8, 8, 42},    {8, -8, 1},     {648, 8, 83},    {8, 488, 1303}, {-16, -16, 0},
      {655, 495, 1343}, {-1, 0, 42},  {0, -1, 1},      {-17, 0, 41},   {640, 480, 1343},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pathfinder.TileIndex(c.x, c.y), c.index) << "(" << c.x << ", " << c.y << ")";
  }
}

TEST(WalkabilityGrid, IsWalkableIsOneOrZeroAndTheSameAcrossATile) {
  MapValues map = OpenMap();
  for (std::size_t i = 0; i < map.size(); i += 3) {
    map[i] = static_cast<std::int32_t>(i % 10);
  }
  const CPathfinder pathfinder(map.data(), 1);
  for (int y = -16; y < 496; ++y) {
    for (int x = -16; x < 656; ++x) {
      const std::int32_t answer = pathfinder.IsWalkable(x, y);
      const bool inMap = x >= 0 && x < 640 && y >= 0 && y < 480;
      // The && binds tighter than the ?:, so a pixel outside the map never indexes it. Inside, x
      // and y are not negative and division agrees with the shift.
      const std::int32_t expected = inMap && map[static_cast<std::size_t>((y / 16) * 40 + x / 16)] < 1 ? 1 : 0;
      ASSERT_EQ(answer, expected) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(WalkabilityGrid, PositionsOutsideTheGridAreNeverWalkable) {
  // The formula would wrap onto cells of other rows (or past the array) there;
  // they must answer 0 without reading anything.
  const MapValues map = OpenMap();
  const CPathfinder pathfinder(map.data(), 1);
  // At y = 8, x = 700 would work out as tile 42 + 43 + 1 = 86, an open cell one row further down,
  // so the range must be checked before the lookup.
  const std::int32_t xs[] = {INT_MIN, -100000, -17, 656, 657, 700, 1000, 100000, INT_MAX};
  // At x = 8, y = 600 would work out as tile 38 * 42 + 1 = 1597, beyond the 1344 there are.
  const std::int32_t ys[] = {INT_MIN, -17, 496, 600, INT_MAX};
  for (std::int32_t x : xs) {
    for (std::int32_t y : {8, 100, 479}) {
      EXPECT_EQ(pathfinder.IsWalkable(x, y), 0) << "(" << x << ", " << y << ")";
    }
  }
  for (std::int32_t y : ys) {
    for (std::int32_t x : {8, 300, 639}) {
      EXPECT_EQ(pathfinder.IsWalkable(x, y), 0) << "(" << x << ", " << y << ")";
    }
  }
  for (std::int32_t x : xs) {
    for (std::int32_t y : ys) {
      EXPECT_EQ(pathfinder.IsWalkable(x, y), 0) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(WalkabilityGrid, KeepsNoReferenceToTheMap) {
  MapValues map = OpenMap();
  const CPathfinder pathfinder(map.data(), 1);
  // Blocks the whole map, so the answers below stay 1 only if the grid has its own cells. The two
  // pixels lie in the first and the last map cell.
  map.fill(1);
  EXPECT_EQ(pathfinder.IsWalkable(8, 8), 1);
  EXPECT_EQ(pathfinder.IsWalkable(632, 472), 1);
}

// Pathfinders on one map's grid read its one set of cells, which stays for
// as long as any of them reads it, whoever made it.
TEST(WalkabilityGrid, PathfindersOnOneGridShareItsCellsAndOutliveItsMaker) {
  const MapValues map = OpenMap({{5, 0}, {5, 1}, {5, 2}});
  auto grid = std::make_unique<CWalkabilityGrid>(map.data(), 1);
  CPathfinder first(*grid);
  CPathfinder second(*grid);
  EXPECT_EQ(first.Grid().Tiles().data(), grid->Tiles().data()) << "shared, not copied";
  EXPECT_EQ(second.Grid().Tiles().data(), grid->Tiles().data());
  // The maker goes before the reads below, which therefore rely on the pathfinders sharing
  // ownership of the cells.
  grid.reset();
  EXPECT_EQ(first.IsWalkable(5 * 16 + 8, 8), 0);
  EXPECT_EQ(second.IsWalkable(5 * 16 + 8, 3 * 16 + 8), 1);
  CPathfinder own(map.data(), 1);
  EXPECT_EQ(first.RequestPath(8, 8, 10 * 16, 8), own.RequestPath(8, 8, 10 * 16, 8));
  EXPECT_EQ(first.ClosedHead()->next->tile, own.ClosedHead()->next->tile);
  EXPECT_EQ(second.ClosedHead()->next, nullptr) << "the other pathfinder's lists are its own";
}

TEST(WalkabilityGrid, StartsWithEmptyListsAndNoPath) {
  const MapValues map = OpenMap();
  const CPathfinder pathfinder(map.data(), 1);
  // The head is a node itself and not null; a list is empty when its head has no next. Code that
  // walks a list starts at head->next.
  EXPECT_EQ(pathfinder.OpenHead()->next, nullptr);
  EXPECT_EQ(pathfinder.ClosedHead()->next, nullptr);
  EXPECT_EQ(pathfinder.PathCursor(), nullptr);
  EXPECT_EQ(pathfinder.HasPath(), 0);
  EXPECT_EQ(pathfinder.AtPathEnd(), 1);
}

}  // namespace
