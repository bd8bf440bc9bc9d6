// The cached breadth-first tables against the tests' own fewest steps, for
// every kind of end, and the same tables whichever threads made them.

#include <gtest/gtest.h>

#include <random>
#include <vector>
#if ZANDREL_TEST_THREADS
#include <thread>
#endif

#include "search_cases.h"
#include "searches/distance_tables.h"
#include "tests/support/maps/fewest_steps.h"
#include "tests/support/maps/random_search.h"

namespace search_test {
namespace {

TEST(DistanceTables, StepsAreTheFewestForEveryKindOfEnd) {
  std::mt19937 random(31);
  std::uniform_int_distribution<std::int32_t> anyCell(-3, kGridCells + 2);
  for (int i = 0; i < 20; ++i) {
    const test_map::RandomSearch drawn = test_map::DrawRandomSearch(random, 45);
    const SearchMap map(drawn.map);
    CDistanceTables tables(map.grid);
    // Floor, walls, the border ring and cells off the grid, as ends: each
    // start with many destinations, so that the reference runs once a start.
    for (int start = 0; start < 20; ++start) {
      const std::int32_t from = anyCell(random);
      const std::optional<test_map::CFewestSteps> reference =
          IsMapCell(from) ? std::optional(test_map::CFewestSteps(map.map, TileOfCell(from))) : std::nullopt;
      for (int pair = 0; pair < 20; ++pair) {
        const std::int32_t to = pair % 3 == 0 ? from : anyCell(random);
        SCOPED_TRACE(testing::Message() << "map " << i << ", cells " << from << " to " << to);
        const std::optional<std::int32_t> expected =
            reference && IsMapCell(to) ? reference->To(TileOfCell(to)) : std::nullopt;
        EXPECT_EQ(tables.Steps(from, to), expected);
      }
    }
  }
}

TEST(DistanceTables, ATableHoldsTheStepsOfEveryCellAndNoneForAWall) {
  const SearchMap map(test_map::OpenMap({{3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}));
  CDistanceTables tables(map.grid);
  EXPECT_TRUE(tables.TableTo(CellOf({3, 0})).empty()) << "a wall has no table";
  const std::span<const std::int16_t> table = tables.TableTo(CellOf({0, 0}));
  ASSERT_EQ(table.size(), static_cast<std::size_t>(kGridCells));
  EXPECT_EQ(table[static_cast<std::size_t>(CellOf({0, 0}))], 0);
  EXPECT_EQ(table[static_cast<std::size_t>(CellOf({2, 1}))], 2);
  EXPECT_EQ(table[static_cast<std::size_t>(CellOf({5, 5}))], CDistanceTables::kUnreached)
      << "the corner is walled off";
  EXPECT_EQ(table[0], CDistanceTables::kUnreached) << "the border ring";
  EXPECT_EQ(tables.TableTo(CellOf({0, 0})).data(), table.data()) << "made once, then kept";
}

// Only where the build has threads: the core alone may have none.
#if ZANDREL_TEST_THREADS
TEST(DistanceTables, ThreadsThatAskAtOnceGetTheSameTables) {
  std::mt19937 random(5);
  const SearchMap map(test_map::DrawRandomSearch(random, 30).map);
  CDistanceTables shared(map.grid);
  CDistanceTables alone(map.grid);
  constexpr int kThreads = 8;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread walks the cells from a different place, so that they
      // meet on tables that another one is making.
      const std::vector<std::int32_t>& floor = map.grid.FloorCells();
      for (std::size_t i = 0; i < floor.size(); ++i) {
        const std::int32_t cell = floor[(i * 7 + static_cast<std::size_t>(t) * floor.size() / kThreads) % floor.size()];
        (void)shared.TableTo(cell);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::int32_t cell : map.grid.FloorCells()) {
    const std::span<const std::int16_t> expected = alone.TableTo(cell);
    const std::span<const std::int16_t> got = shared.TableTo(cell);
    ASSERT_TRUE(std::equal(expected.begin(), expected.end(), got.begin(), got.end())) << "table of cell " << cell;
  }
}
#endif

}  // namespace
}  // namespace search_test
