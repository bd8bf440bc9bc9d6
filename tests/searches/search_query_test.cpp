// The one query, which answers with any search: for `zandrel` exactly the
// pathfinder's answer to the same presses, for the others the same
// refusals and the same figures, on presses anywhere a client area can
// have them.

#include <gtest/gtest.h>

#include <random>

#include "pathfinder/search_cell_recorder.h"
#include "recording_window_system.h"
#include "search_cases.h"
#include "searches/search_query.h"
#include "tests/support/maps/random_search.h"

namespace search_test {
namespace {

// One press in ten may fall anywhere in the 32-bit range; the others stay between 20 pixels before
// the extent and 40 past it, so that most presses land on or near the map and some just miss it.
std::int32_t Press(std::mt19937& random, std::int32_t extent) {
  std::uniform_int_distribution<std::int32_t> near(-20, extent + 40), kind(0, 9);
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  return kind(random) == 0 ? any(random) : near(random);
}

// The query on a map's grid, and a pathfinder of the map's own beside it.
struct Queries {
  // The separate pathfinder is built from the map's values, not from the shared grid, so the two
  // sides of a comparison do not search with the same object. Members are initialised in the order
  // they are declared: the tables need the grid inside mine, and the query needs both, so it has
  // to stay last.
  explicit Queries(const MapValues& map) : mine(map), pathfinder(map.data(), kWalkThreshold), tables(mine.grid) {}
  SearchMap mine;
  CPathfinder pathfinder;
  CDistanceTables tables;
  CSearchQuery query{mine.grid, tables};
};

// Runs 150 pairs of presses on each of eight maps, drawn with 0 to 70 as the density argument.
// Refusals and failures are compared as fully as found paths, counts included.
TEST(SearchQuery, ZandrelAnswersExactlyAsThePathfinder) {
  std::mt19937 random(2026);
  for (int m = 0; m < 8; ++m) {
    Queries q(test_map::DrawRandomSearch(random, 10 * m).map);
    for (int i = 0; i < 150; ++i) {
      // Each press is drawn in a declaration of its own, which fixes the order of the draws. Drawn
      // as arguments of one call, their order would be up to the compiler.
      const std::int32_t sx = Press(random, test_map::kMapWidth), sy = Press(random, test_map::kMapHeight);
      const std::int32_t dx = Press(random, test_map::kMapWidth), dy = Press(random, test_map::kMapHeight);
      SCOPED_TRACE(testing::Message() << "map " << m << ": " << sx << "," << sy << " to " << dx << "," << dy);
      const PathAnswer mine = q.query.Ask(SearchChoice{}, sx, sy, dx, dy);
      const WindowAnswer theirs = AskThePathfinder(q.pathfinder, sx, sy, dx, dy);
      EXPECT_EQ(mine.cells.refusal, theirs.refusal);
      EXPECT_EQ(mine.found, theirs.found);
      EXPECT_EQ(mine.path, theirs.path);
      EXPECT_EQ(mine.counts.expanded, theirs.counts.expanded);
      EXPECT_EQ(mine.counts.inserted, theirs.counts.inserted);
      EXPECT_EQ(mine.counts.improved, theirs.counts.improved);
      EXPECT_EQ(mine.counts.propagated, theirs.counts.propagated);
      EXPECT_EQ(mine.counts.openMax, theirs.counts.openMax);
      // The pathfinder's answer has no such figure, so it is checked against the tables, for the
      // cells the query itself settled on.
      EXPECT_EQ(mine.shortestSteps, q.tables.Steps(mine.cells.start, mine.cells.destination));
      // The expected cells are read off the two ends of the path, which exist only when one was
      // found.
      if (theirs.found) {
        EXPECT_EQ(mine.cells.start, CellAtPixel(theirs.path.front()));
        EXPECT_EQ(mine.cells.destination, CellAtPixel(theirs.path.back()));
      }
    }
  }
}

// Three walls shut in the corner tile (0,0), and (20,20) is a wall. One query then meets a found
// path, a refusal, an unreachable start and a request within one cell, in turn, so anything left
// over from the request before would show.
TEST(SearchQuery, AnswersEachRequestOnItsOwn) {
  const SearchMap map(test_map::OpenMap({{1, 0}, {0, 1}, {1, 1}, {20, 20}}));
  CDistanceTables tables(map.grid);
  CSearchQuery query(map.grid, tables);
  CSearchCellRecorder cells;

  // Pixel 48 is the first of tile 3, whose centre is 3 * 16 + 8 = 56. The path therefore starts at
  // 56, not at the pixel pressed, and its four points make three steps.
  const PathAnswer& found = query.Ask(SearchChoice{}, 3 * 16, 3 * 16, 6 * 16, 3 * 16, &cells);
  ASSERT_TRUE(found.found);
  EXPECT_EQ(found.Outcome(), PathOutcome::kFound);
  EXPECT_EQ(found.path, (std::vector<PathPoint>{{56, 56}, {72, 56}, {88, 56}, {104, 56}}));
  EXPECT_EQ(found.Steps(), 3);
  EXPECT_EQ(found.shortestSteps, 3);
  EXPECT_GT(found.counts.inserted, 0);
  EXPECT_EQ(cells.ListOf(CellOf({3, 3})), NodeList::kClosed) << "the other watcher saw it too";
  EXPECT_EQ(query.Pathfinder().AtPathEnd(), 1) << "the path was read";

  const PathAnswer& refused = query.Ask(SearchChoice{}, 20 * 16, 20 * 16, 8, 8);
  EXPECT_EQ(refused.cells.refusal, RequestRefusal::kStartBlocked);
  EXPECT_EQ(refused.Outcome(), PathOutcome::kRefused);
  EXPECT_TRUE(refused.path.empty());
  EXPECT_EQ(refused.counts.inserted, 0) << "a refusal counts nothing, not the last search";
  EXPECT_EQ(refused.shortestSteps, std::nullopt);

  // Clears the record first, so that the single box counted below can only come from this request.
  ResetRecordedWindowSystem();
  // Pixel 8 lies in the walled-in tile (0,0) and pixel 100 in tile 6. Both ends are open floor, so
  // the request is searched and fails rather than being refused.
  const PathAnswer& unreachable = query.Ask(SearchChoice{}, 8, 8, 100, 100);
  EXPECT_EQ(unreachable.Outcome(), PathOutcome::kUnreachable);
  EXPECT_EQ(unreachable.shortestSteps, std::nullopt);
  EXPECT_EQ(RecordedWindowSystem().boxes.size(), 1u) << "the search's own box, as for a press";
  EXPECT_EQ(unreachable.Steps(), 0);

  // Both presses fall in tile (0,0), since 3, 5, 14 and 1 are all below 16. Being walled in does
  // not matter when there is nowhere to go.
  EXPECT_EQ(query.Ask(SearchChoice{}, 3, 5, 14, 1).shortestSteps, 0) << "one cell is no step away";
}

// Queries on one grid share it: one query's search leaves another's
// pathfinder as it was, and each answers as if it were alone.
TEST(SearchQuery, QueriesOnOneGridKeepTheirOwnSearches) {
  // The wall in column 5 covers rows 0 to 2, so the first query's route from tile 0 to tile 12
  // along the top must dip to row 3, which gives it a path worth disturbing.
  const SearchMap map(test_map::OpenMap({{5, 0}, {5, 1}, {5, 2}}));
  CDistanceTables tables(map.grid);
  CSearchQuery first(map.grid, tables);
  CSearchQuery second(map.grid, tables);
  // Compares the addresses of the tiles, not their values: equal copies would fail here.
  EXPECT_EQ(first.Pathfinder().Grid().Tiles().data(), second.Pathfinder().Grid().Tiles().data())
      << "one grid for the map, not a copy each";
  EXPECT_EQ(first.Pathfinder().Grid().Tiles().data(), map.grid.Walkability().Tiles().data());
  ASSERT_TRUE(first.Ask(SearchChoice{}, 8, 8, 200, 8).found);
  // Remembers the head of the first query's CLOSED list. The second query then searches along row
  // 18 of the same grid, and the head must still be the same node.
  const PathNode* kept = first.Pathfinder().ClosedHead();
  ASSERT_TRUE(second.Ask(SearchChoice{}, 8, 300, 300, 300).found);
  EXPECT_EQ(first.Pathfinder().ClosedHead(), kept) << "the other query's search left this one's lists";
  // Asking the first request again, after the other query has searched, must give the path of a
  // pathfinder that never shared its grid.
  CPathfinder alone(map.map.data(), kWalkThreshold);
  EXPECT_EQ(first.Ask(SearchChoice{}, 8, 8, 200, 8).path, AskThePathfinder(alone, 8, 8, 200, 8).path);
}

// The bare time runs the same search with nothing watching: the search's
// own box for an unreachable start, as for a press, and nothing for a
// refusal.
TEST(SearchQuery, TheUnwatchedRunIsTheSameSearch) {
  const SearchMap map(test_map::OpenMap({{1, 0}, {0, 1}, {1, 1}, {20, 20}}));
  CDistanceTables tables(map.grid);
  CSearchQuery query(map.grid, tables);
  for (const SearchChoice& choice : {SearchChoice{}, SearchChoice{SearchKind::kDijkstra}}) {
    SCOPED_TRACE(DescribeSearch(choice));
    ResetRecordedWindowSystem();
    // The time is thrown away, as it differs from run to run; what the run leaves behind is
    // checked instead. Only the window program's own search puts up a box, so Dijkstra is expected
    // to leave none.
    static_cast<void>(query.TimeUnwatched(choice, 8, 8, 100, 100));
    EXPECT_EQ(RecordedWindowSystem().boxes.size(), choice.kind == SearchKind::kZandrel ? 1u : 0u);
    ResetRecordedWindowSystem();
    static_cast<void>(query.TimeUnwatched(choice, 20 * 16, 20 * 16, 8, 8));
    EXPECT_TRUE(RecordedWindowSystem().boxes.empty()) << "a refusal searches nothing";
  }
  static_cast<void>(query.TimeUnwatched(SearchChoice{}, 3 * 16, 3 * 16, 6 * 16, 3 * 16));
  // Nothing has read this path yet, so the cursor still stands on its first tile, the start. After
  // Ask it would be at the end.
  EXPECT_EQ(query.Pathfinder().PathCursor()->tile, CellOf({3, 3})) << "the request was searched";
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
      // Asked once for each pair of presses and then held against every choice, since neither the
      // refusal nor whether a route exists depends on the search.
      const WindowAnswer window = AskThePathfinder(q.pathfinder, sx, sy, dx, dy);
      const RequestCells windowCells = ClassifyRequest(q.mine.grid.Walkability(), sx, sy, dx, dy);
      for (const SearchChoice& choice : EveryTextbookChoice()) {
        SCOPED_TRACE(testing::Message() << DescribeSearch(choice) << ": " << sx << "," << sy << " to " << dx << ","
                                        << dy);
        // A new recorder for each choice, so that a tile closed by the search before cannot pass
        // for one closed by this one.
        CSearchCellRecorder cells;
        const PathAnswer& answer = q.query.Ask(choice, sx, sy, dx, dy, &cells);
        // Stops the test on a mismatch, because the branch below relies on the refusal being the
        // right one.
        ASSERT_EQ(answer.cells.refusal, window.refusal);
        EXPECT_EQ(answer.shortestSteps, q.tables.Steps(windowCells.start, windowCells.destination));
        EXPECT_EQ(answer.found, window.found);
        if (answer.cells.refusal != RequestRefusal::kNone) {
          EXPECT_EQ(answer.counts.inserted, 0);
          EXPECT_TRUE(answer.path.empty());
          continue;
        }
        EXPECT_GT(answer.counts.expanded, 0);
        // These searches set out from the destination, so it ends up on CLOSED even when the start
        // is never reached.
        EXPECT_EQ(cells.ListOf(answer.cells.destination), NodeList::kClosed) << "the other observer saw it";
        if (answer.found) {
          // A path has one point more than it has steps, so a request within one cell gives a
          // single point. Asserting the size also keeps front() and back() below off an empty
          // path.
          ASSERT_EQ(answer.path.size(), static_cast<std::size_t>(answer.Steps()) + 1);
          // Only the ends must agree with the window program's path: between them, searches may
          // choose different routes, and some find longer ones.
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
