// The textbook searches against the tests' own fewest steps on seeded
// random maps: their paths are paths of the grid, the admissible ones are
// shortest, their tie-break is the one they state, and they tell the
// observer what the window program's search tells it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "pathfinder/search_counter.h"
#include "search_cases.h"
#include "tests/support/maps/fewest_steps.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/random_search.h"

namespace search_test {
namespace {

constexpr int kRandomSearches = 150;

// What a valid path is, checked on the map's values rather than on the grid
// the search read: it joins the two ends, crosses floor only, and every
// step is one of the eight moves, never onto a tile already crossed.
void ExpectValidPath(const std::vector<Cell>& path, const MapValues& map, Cell from, Cell to) {
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), from);
  EXPECT_EQ(path.back(), to);
  std::set<std::pair<int, int>> crossed;
  for (std::size_t i = 0; i < path.size(); ++i) {
    ASSERT_TRUE(test_map::IsOnMap(path[i]));
    EXPECT_TRUE(test_map::IsFloor(test_map::ValueAt(map, path[i]))) << "step " << i << " is not on floor";
    EXPECT_TRUE(crossed.insert({path[i].column, path[i].row}).second) << "step " << i << " crosses a tile again";
    if (i > 0) {
      const int columns = std::abs(path[i].column - path[i - 1].column);
      const int rows = std::abs(path[i].row - path[i - 1].row);
      EXPECT_TRUE(columns <= 1 && rows <= 1 && columns + rows > 0) << "step " << i << " is no move";
    }
  }
}

TEST(TextbookSearches, EveryPathIsAPathOfTheGridAndFoundExactlyWhenARouteExists) {
  std::mt19937 random(20261225);
  SearchArrays arrays;
  for (int i = 0; i < kRandomSearches; ++i) {
    const test_map::RandomSearch request = test_map::DrawRandomSearch(random, 10 + 10 * (i % 5));
    SearchMap map(request.map);
    const std::optional<std::int32_t> fewest = test_map::CFewestSteps(request.map, request.from).To(request.to);
    for (const SearchChoice& choice : EveryTextbookChoice()) {
      SCOPED_TRACE(testing::Message() << "search " << i << ", " << DescribeSearch(choice));
      const std::vector<Cell> path = RunChoice(map, choice, request.from, request.to, arrays, NoSearchObserver());
      ASSERT_EQ(!path.empty(), fewest.has_value());
      if (fewest) {
        ExpectValidPath(path, request.map, request.from, request.to);
        EXPECT_GE(static_cast<std::int32_t>(path.size()) - 1, *fewest);
        EXPECT_EQ(arrays.costSoFar[static_cast<std::size_t>(CellOf({request.from.column, request.from.row}))],
                  static_cast<std::int32_t>(path.size()) - 1)
            << "the steps counted are the path's";
      }
    }
  }
}

TEST(TextbookSearches, TheAdmissibleOnesHaveTheFewestSteps) {
  std::mt19937 random(7);
  SearchArrays arrays;
  for (int i = 0; i < kRandomSearches; ++i) {
    const test_map::RandomSearch request = test_map::DrawRandomSearch(random, 35);
    SearchMap map(request.map);
    const std::optional<std::int32_t> fewest = test_map::CFewestSteps(request.map, request.from).To(request.to);
    if (!fewest) {
      continue;
    }
    for (const SearchChoice& choice : AdmissibleChoices()) {
      SCOPED_TRACE(testing::Message() << "search " << i << ", " << DescribeSearch(choice));
      const std::vector<Cell> path = RunChoice(map, choice, request.from, request.to, arrays, NoSearchObserver());
      EXPECT_EQ(static_cast<std::int32_t>(path.size()) - 1, *fewest);
    }
  }
}

// From (2,1) back to (0,0) on open floor two routes of two steps tie:
// through (1,0), the first neighbour tried, or (1,1), the last. Whatever
// comes first among equals is expanded first and keeps its route.
TEST(TextbookSearches, AmongEqualsTheOnePushedFirstComesOffFirst) {
  const SearchMap map(test_map::OpenMap());
  SearchArrays arrays;
  for (const SearchChoice& choice : EveryTextbookChoice()) {
    if (choice.weight > 2) {
      continue;  // an estimate that outweighs the steps finds other routes first
    }
    SCOPED_TRACE(DescribeSearch(choice));
    EXPECT_EQ(RunChoice(map, choice, {0, 0}, {2, 1}, arrays, NoSearchObserver()),
              (std::vector<Cell>{{0, 0}, {1, 0}, {2, 1}}));
  }
}

// Every event as the observer saw it.
class CEventLog final : public CSearchObserver {
 public:
  struct Event {
    char kind;  // O opened, E expanded, I improved on the frontier, C improved after expansion, P propagated
    std::int32_t cell;
    std::int32_t parent;
    std::int32_t g;
  };
  void OnOpened(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t) override {
    events.push_back({'O', tile, parent, g});
  }
  void OnExpanded(std::int32_t tile) override { events.push_back({'E', tile, -1, 0}); }
  void OnImprovedOpen(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t) override {
    events.push_back({'I', tile, parent, g});
  }
  void OnImprovedClosed(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t) override {
    events.push_back({'C', tile, parent, g});
  }
  void OnPropagated(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t) override {
    events.push_back({'P', tile, parent, g});
  }
  void OnSearchEnded(bool found) override { ends.push_back(found); }

  std::vector<Event> events;
  std::vector<bool> ends;
};

// The events tell the search as the window program's search tells its own:
// the destination opened first with no parent, a cell expanded only while
// it is on the frontier, a shorter route only from an expanded neighbour,
// the start's expansion last, one end. And with them the counter's figures
// are the frontier's: every cell on it counted when it went on, the most
// it held never below what it holds at the end.
TEST(TextbookSearches, TheObserverSeesEveryStepInTheWindowProgramsTerms) {
  std::mt19937 random(99);
  SearchArrays arrays;
  for (int i = 0; i < 60; ++i) {
    const test_map::RandomSearch request = test_map::DrawRandomSearch(random, 30);
    const SearchMap map(request.map);
    const std::int32_t start = CellOf({request.from.column, request.from.row});
    const std::int32_t destination = CellOf({request.to.column, request.to.row});
    for (const SearchChoice& choice : EveryTextbookChoice()) {
      SCOPED_TRACE(testing::Message() << "search " << i << ", " << DescribeSearch(choice));
      CEventLog log;
      const bool found = RunTextbookSearch(choice, map.grid, destination, start, arrays, log);
      ASSERT_EQ(log.ends, std::vector<bool>{found});
      ASSERT_FALSE(log.events.empty());
      EXPECT_EQ(log.events.front().kind, 'O');
      EXPECT_EQ(log.events.front().cell, destination);
      EXPECT_EQ(log.events.front().parent, -1);
      std::set<std::int32_t> frontier;
      std::set<std::int32_t> expanded;
      int opened = 0;
      std::size_t most = 0;
      for (const CEventLog::Event& e : log.events) {
        ASSERT_TRUE(map.grid.IsWalkable(e.cell));
        switch (e.kind) {
          case 'O':
            ++opened;
            EXPECT_TRUE(frontier.insert(e.cell).second) << "opened twice without an expansion between";
            expanded.erase(e.cell);
            most = std::max(most, frontier.size());
            break;
          case 'E':
            EXPECT_EQ(frontier.erase(e.cell), 1u) << "expanded off the frontier";
            expanded.insert(e.cell);
            break;
          case 'I':
            EXPECT_TRUE(frontier.contains(e.cell));
            break;
          case 'C':
            EXPECT_TRUE(expanded.contains(e.cell));
            break;
          default:
            ADD_FAILURE() << "a textbook search propagates nothing";
        }
        if (e.kind != 'E' && e.parent != -1) {
          EXPECT_TRUE(expanded.contains(e.parent)) << "a route through a cell not expanded";
        }
      }
      if (found) {
        EXPECT_EQ(log.events.back().kind, 'E');
        EXPECT_EQ(log.events.back().cell, start);
      }
      CSearchCounter counter;
      RunTextbookSearch(choice, map.grid, destination, start, arrays, counter);
      EXPECT_EQ(counter.Counts().inserted, opened);
      EXPECT_EQ(counter.Counts().openMax, static_cast<std::int32_t>(most));
      EXPECT_EQ(counter.Counts().propagated, 0);
      if (choice.kind == SearchKind::kBreadthFirst || choice.kind == SearchKind::kGreedy) {
        EXPECT_EQ(counter.Counts().improved, 0) << "a cell keeps its first route";
      }
    }
  }
}

TEST(TextbookSearches, AStartOffTheFloorSearchesNothing) {
  const SearchMap map(test_map::OpenMap({{5, 5}}));
  SearchArrays arrays;
  for (const SearchChoice& choice : EveryTextbookChoice()) {
    CEventLog log;
    EXPECT_FALSE(RunTextbookSearch(choice, map.grid, CellOf({5, 5}), CellOf({0, 0}), arrays, log));
    EXPECT_FALSE(RunTextbookSearch(choice, map.grid, -1, CellOf({0, 0}), arrays, log));
    EXPECT_TRUE(log.events.empty() && log.ends.empty()) << DescribeSearch(choice);
  }
}

}  // namespace
}  // namespace search_test
