/*
 * Checks path searches on a map of 40 by 30 cells, 16 pixels to a side: the exact positions found,
 * the requests refused, the search that fails and the reuse of one pathfinder. A test builds a
 * pathfinder from map values with threshold 1, sends pixel coordinates to RequestPath and, on an
 * answer of 1, walks the result with ReadPath. Message boxes and quit codes land in a record that
 * outlives the single test, so the fixture resets it first; otherwise the checks for no box or one
 * box would count earlier ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "node_list.h"
#include "path_reading.h"
#include "pathfinder/window_system.h"
#include "recording_window_system.h"

namespace {

class Search : public testing::Test {
 protected:
  void SetUp() override { ResetRecordedWindowSystem(); }

  // Requests a path between two cells' centres and reads it.
  static std::vector<Position> PathBetween(const MapValues& map, Cell from, Cell to) {
    CPathfinder pathfinder(map.data(), 1);
    const auto [sx, sy] = Centre(from);
    const auto [dx, dy] = Centre(to);
    // EXPECT_EQ and not ASSERT_EQ, which expands to a bare return and does not compile in a
    // function that returns a vector.
    EXPECT_EQ(pathfinder.RequestPath(sx, sy, dx, dy), 1);
    return ReadPath(pathfinder);
  }
};

// The path lists the centre of each cell from start to destination, both included, so a comparison
// pins the choice among equally short routes and not just the length.
struct PathCase {
  const char* name;
  MapValues map;
  Cell from;
  Cell to;
  std::vector<Position> path;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// PathCase; without it a failure would print the raw bytes of the case.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

// Straight moves come before diagonal ones: 11 positions along row 0 reach column 10, then 29
// diagonal steps end at (10 + 29, 29) = (39, 29). Other routes also take 39 moves; this is the one
// expected.
std::vector<Position> CornerToCornerPath() {
  std::vector<Position> path;
  for (int column = 0; column <= 10; ++column) {
    path.push_back(Centre({column, 0}));
  }
  for (int step = 1; step <= 29; ++step) {
    path.push_back(Centre({10 + step, step}));
  }
  return path;
}

// Goes down to row 11, passes column 5 there and climbs back: 7 + 6 + 6 + 4 = 23 positions, or 22
// moves. Each move changes the row by one, 11 down and 11 up, so no route by way of row 11 can be
// shorter.
std::vector<Position> AroundColumnFive() {
  std::vector<Position> path;
  for (int row = 0; row <= 6; ++row) {
    path.push_back(Centre({0, row}));
  }
  for (const Cell& cell : {Cell{1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 10}}) {
    path.push_back(Centre(cell));
  }
  for (int row = 9; row >= 4; --row) {
    path.push_back(Centre({6, row}));
  }
  for (const Cell& cell : {Cell{7, 3}, {8, 2}, {9, 1}, {10, 0}}) {
    path.push_back(Centre(cell));
  }
  return path;
}

class KnownPaths : public Search, public testing::WithParamInterface<PathCase> {};

TEST_P(KnownPaths, AreFoundPositionForPosition) {
  const PathCase& c = GetParam();
  EXPECT_EQ(PathBetween(c.map, c.from, c.to), c.path);
  EXPECT_TRUE(RecordedWindowSystem().boxes.empty());
}

// Blocking (5, 6) leaves two equal detours between (5, 5) and (5, 7), through column 4 or column
// 6. The expected side depends on the direction, so a change in neighbour order or tie-breaking
// shows here. The case from (0, 0) to (1, 1) requires that a diagonal step may pass between two
// blocked cells.
INSTANTIATE_TEST_SUITE_P(
    Maps, KnownPaths,
    testing::Values(
        PathCase{"StraightAlongARow", MapValues{}, {0, 0}, {3, 0}, Centres({{0, 0}, {1, 0}, {2, 0}, {3, 0}})},
        PathCase{"OneStraightOneDiagonal", MapValues{}, {0, 0}, {2, 1}, Centres({{0, 0}, {1, 0}, {2, 1}})},
        PathCase{"CornerToCorner", MapValues{}, {0, 0}, {39, 29}, CornerToCornerPath()},
        PathCase{"DetourDownTiesToTheRight", test_map::OpenMap({{5, 6}}), {5, 5}, {5, 7},
                 Centres({{5, 5}, {6, 6}, {5, 7}})},
        PathCase{"DetourUpTiesToTheLeft", test_map::OpenMap({{5, 6}}), {5, 7}, {5, 5},
                 Centres({{5, 7}, {4, 6}, {5, 5}})},
        PathCase{"DiagonalBetweenTwoBlockedCells", test_map::OpenMap({{1, 0}, {0, 1}}), {0, 0}, {1, 1},
                 Centres({{0, 0}, {1, 1}})},
        PathCase{"ImprovementsPropagateThroughClosed", test_map::ColumnFiveWall(), {0, 0}, {10, 0}, AroundColumnFive()},
        PathCase{"BottomRightNeighbours", MapValues{}, {39, 29}, {38, 28}, Centres({{39, 29}, {38, 28}})}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(Search, EveryPixelOfACellGivesTheSameRequest) {
  const MapValues map = test_map::ColumnFiveWall();
  CPathfinder pathfinder(map.data(), 1);
  ASSERT_EQ(pathfinder.RequestPath(8, 8, 168, 8), 1);
  const std::vector<Position> reference = ReadPath(pathfinder);
  // The start pixels 0, 15, 3 and -15 all divide by 16 to cell 0, and 160, 175 and 170 to column
  // 10, so each request names the same two cells as the reference.
  for (const auto& [sx, sy, dx, dy] : {std::array{0, 0, 160, 0}, std::array{15, 15, 175, 15},
                                       std::array{3, 12, 170, 1}, std::array{-15, -15, 175, 0}}) {
    ASSERT_EQ(pathfinder.RequestPath(sx, sy, dx, dy), 1);
    EXPECT_EQ(ReadPath(pathfinder), reference) << sx << "," << sy << " -> " << dx << "," << dy;
  }
}

struct RefusalCase {
  const char* name;
  MapValues map;
  std::array<std::int32_t, 4> request;  // start x, y, destination x, y
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class Refusals : public Search, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, AreSilentAndKeepTheLastSearch) {
  const RefusalCase& c = GetParam();
  CPathfinder pathfinder(c.map.data(), 1);
  // An earlier search whose nodes must survive the refusal.
  ASSERT_EQ(pathfinder.RequestPath(8, 8, 8 + 16 * 3, 8 + 16 * 20), 1);
  // Saved for comparison: a refusal must leave both list heads and the cursor as they were,
  // although HasPath and AtPathEnd then report that there is no path.
  const PathNode* open = pathfinder.OpenHead();
  const PathNode* closed = pathfinder.ClosedHead();
  const PathNode* cursor = pathfinder.PathCursor();

  const auto [sx, sy, dx, dy] = c.request;
  EXPECT_EQ(pathfinder.RequestPath(sx, sy, dx, dy), 0);
  EXPECT_EQ(pathfinder.AtPathEnd(), 1);
  EXPECT_EQ(pathfinder.HasPath(), 0);
  EXPECT_EQ(pathfinder.OpenHead(), open);
  EXPECT_EQ(pathfinder.ClosedHead(), closed);
  EXPECT_EQ(pathfinder.PathCursor(), cursor);
  EXPECT_TRUE(RecordedWindowSystem().boxes.empty());
  EXPECT_TRUE(RecordedWindowSystem().quitCodes.empty());
}

// Cells run to 39 across and 29 down, so 650 / 16 = 40 and 490 / 16 = 30 fall just outside. The
// pixels 3 and 12 both give cell 0, which makes start and destination the same cell.
INSTANTIATE_TEST_SUITE_P(
    Requests, Refusals,
    testing::Values(RefusalCase{"SameCellOtherPixels", MapValues{}, {3, 3, 12, 12}},
                    RefusalCase{"SameCellSamePixel", MapValues{}, {100, 100, 100, 100}},
                    RefusalCase{"BlockedDestination", test_map::OpenMap({{10, 10}}), {8, 8, 168, 168}},
                    RefusalCase{"BlockedStart", test_map::OpenMap({{10, 10}}), {168, 168, 8, 8}},
                    RefusalCase{"RightOfTheMap", MapValues{}, {8, 8, 650, 100}},
                    RefusalCase{"BelowTheMap", MapValues{}, {8, 8, 100, 490}},
                    RefusalCase{"StartInTheBand", MapValues{}, {655, 495, 8, 8}},
                    RefusalCase{"FarOutside", MapValues{}, {8, 8, 100000, 8}},
                    RefusalCase{"FarOutsideBelow", MapValues{}, {8, 8, 8, 2000}},
                    RefusalCase{"IntLimits", MapValues{}, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}},
                    RefusalCase{"StartAtIntMax", MapValues{}, {INT32_MAX, 8, 8, 8}}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(Search, SmallNegativePixelsSnapIntoTheFirstCell) {
  // Division truncates toward zero: -15 snaps to 8, into cell (0, 0).
  const MapValues map{};
  CPathfinder pathfinder(map.data(), 1);
  ASSERT_EQ(pathfinder.RequestPath(-15, -15, 56, 8), 1);
  EXPECT_EQ(ReadPath(pathfinder), Centres({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  // -16 / 16 is -1, so this is the first pixel to the left that no longer truncates into column 0.
  EXPECT_EQ(pathfinder.RequestPath(-16, 8, 56, 8), 0);
}

TEST_F(Search, UnreachableStartShowsTheErrorBoxAndPostsQuitOnce) {
  const MapValues map = test_map::WalledInCorner();
  CPathfinder pathfinder(map.data(), 1);
  EXPECT_EQ(pathfinder.RequestPath(8, 8, 88, 88), 0);
  EXPECT_EQ(pathfinder.AtPathEnd(), 1);
  EXPECT_EQ(pathfinder.PathCursor(), nullptr);
  const WindowSystemRecord& record = RecordedWindowSystem();
  // Must be an ASSERT, since the lines below index boxes[0].
  ASSERT_EQ(record.boxes.size(), 1u);
  EXPECT_EQ(record.boxes[0].owner, nullptr);
  EXPECT_EQ(record.boxes[0].text, "No more nodes on OPEN: Perhaps tilenum destination not reachable!");
  EXPECT_EQ(record.boxes[0].caption, "Error A* Pathfinder");
  EXPECT_EQ(record.boxes[0].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(record.quitCodes, std::vector<int>{0});
  // The exhausted search flooded every other cell: all 1196 are on CLOSED.
  EXPECT_EQ(ListNodes(pathfinder.OpenHead()).size(), 0u);
  // Of 1200 cells, 1196 leave out four: the corner and its three neighbours. The search therefore
  // spreads from the destination; from the walled-in start it could not have reached the others.
  EXPECT_EQ(ListNodes(pathfinder.ClosedHead()).size(), 1196u);
}

TEST_F(Search, AnAcceptedRequestAfterAFailedOneFindsItsPath) {
  const MapValues map = test_map::WalledInCorner();
  CPathfinder pathfinder(map.data(), 1);
  EXPECT_EQ(pathfinder.RequestPath(8, 8, 88, 88), 0);
  ASSERT_EQ(pathfinder.RequestPath(88, 88, 56, 88), 1);
  EXPECT_EQ(ReadPath(pathfinder), Centres({{5, 5}, {4, 5}, {3, 5}}));
  // The one box belongs to the failed request, so the accepted one added none.
  EXPECT_EQ(RecordedWindowSystem().boxes.size(), 1u);
}

TEST_F(Search, CursorStaysAtTheDestination) {
  const MapValues map{};
  CPathfinder pathfinder(map.data(), 1);
  ASSERT_EQ(pathfinder.RequestPath(8, 8, 40, 8), 1);
  ASSERT_EQ(ReadPath(pathfinder).back(), Position(40, 8));
  EXPECT_EQ(pathfinder.AtPathEnd(), 1);
  EXPECT_EQ(pathfinder.PathX(), 40);
  EXPECT_EQ(pathfinder.PathY(), 8);
}

TEST_F(Search, ThousandsOfRequestsReuseNothingStale) {
  // Alternating accepted and refused requests; the sanitizer build reports
  // any node or stack entry that is not released.
  const MapValues map = test_map::ColumnFiveWall();
  CPathfinder pathfinder(map.data(), 1);
  // The column runs through 6 to 35, clear of the wall in column 5, and the row through 0 to 28.
  // As 30 and 29 share no factor, all 870 pairs come up within the 3000 rounds.
  for (int i = 0; i < 3000; ++i) {
    const std::int32_t column = 6 + i % 30;
    ASSERT_EQ(pathfinder.RequestPath(8, 8, column * 16 + 8, (i % 29) * 16 + 8), 1);
    ASSERT_GE(ReadPath(pathfinder).size(), 2u);
    ASSERT_EQ(pathfinder.RequestPath(88, 8, 8, 8), 0);  // blocked start
  }
}

}  // namespace
