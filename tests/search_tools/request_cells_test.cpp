// The classification of a request agrees with what the request does: a
// refusal exactly when no search runs, for presses anywhere.

#include <gtest/gtest.h>

#include <random>

#include "pathfinder/pathfinder.h"
#include "pathfinder/random_map.h"
#include "pathfinder/request_cells.h"
#include "pathfinder/search_counter.h"
#include "recording_window_system.h"
#include "tests/support/maps/test_map.h"

namespace {

struct CellCase {
  // Becomes the suffix of the generated test's name, so it must be unique and made of characters
  // that GoogleTest accepts there.
  const char* name;
  // Window pixels, start then destination; a tile is 16 pixels wide and high.
  std::int32_t sx, sy, dx, dy;
  RequestCells expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures, where it
// would otherwise dump the struct's bytes.
void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }

class RequestCellsTest : public testing::TestWithParam<CellCase> {};

// Tile (3, 3) is blocked.
TEST_P(RequestCellsTest, NamesTheCellsAndTheRefusal) {
  // The blocked tile covers pixels 48 to 63 on both axes, which is why the cases use 50, 55 and 60
  // to hit it.
  const test_map::MapValues map = test_map::OpenMap({{3, 3}});
  CPathfinder pathfinder(map.data(), kWalkThreshold);
  const CellCase& c = GetParam();
  const RequestCells cells = ClassifyRequest(pathfinder.Grid(), c.sx, c.sy, c.dx, c.dy);
  EXPECT_EQ(cells.start, c.expected.start);
  EXPECT_EQ(cells.destination, c.expected.destination);
  EXPECT_EQ(cells.refusal, c.expected.refusal);
}

// Not index 0: the grid has a border ring around the map, so tile (0, 0) lies one row and one
// column in.
constexpr std::int32_t kOrigin = CellOf({0, 0});
using enum RequestRefusal;

// Pixels are divided by 16, dropping the fraction: -15 gives tile 0, while -40 gives -2, which is
// off the grid. At 650, 100 the tile is column 40, row 6, so the cell is 7 * kGridColumns + 41
// once the border is counted. Pixel 655 still falls in column 40, but 656 starts column 41 and has
// no cell.
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestCellsTest,
    testing::Values(
        CellCase{"Accepted", 3, 5, 60, 12, {kOrigin, CellOf({3, 0}), kNone}},
        CellCase{"SameCell", 3, 5, 14, 1, {kOrigin, kOrigin, kSameCell}},
        CellCase{"BlockedStart", 50, 50, 8, 8, {CellOf({3, 3}), kOrigin, kStartBlocked}},
        CellCase{"BlockedDestinationIsCheckedFirst", 50, 50, 55, 60, {CellOf({3, 3}), CellOf({3, 3}),
                                                                       kDestinationBlocked}},
        CellCase{"NegativePixelsSnapTowardZero", -15, -15, 8, 40, {kOrigin, CellOf({0, 2}), kNone}},
        CellCase{"BandRightOfTheMapIsTheBorder", 8, 8, 650, 100, {kOrigin, 7 * kGridColumns + 41,
                                                                  kDestinationBlocked}},
        CellCase{"CornerOfTheBand", 8, 8, 655, 495, {kOrigin, kGridCells - 1, kDestinationBlocked}},
        CellCase{"FarOutsideIsNoCell", 8, 8, 656, 8, {kOrigin, kNoCell, kDestinationBlocked}},
        CellCase{"LeftOfTheBandIsNoCell", -40, 8, 8, 40, {kNoCell, CellOf({0, 2}), kStartBlocked}},
        CellCase{"ExtremesAreNoCells", INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, {kNoCell, kNoCell,
                                                                                    kDestinationBlocked}}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

TEST(RequestCells, ARefusalIsExactlyARequestWithoutSearch) {
  std::mt19937 random(11);
  std::uniform_int_distribution<std::int32_t> x(-40, 700), y(-40, 540);
  const MapValues map = RandomMap(random, 30, 1);
  CPathfinder pathfinder(map.data(), kWalkThreshold);
  CSearchCounter counter;
  pathfinder.SetObserver(&counter);
  for (int i = 0; i < 3000; ++i) {
    const std::int32_t sx = x(random), sy = y(random), dx = x(random), dy = y(random);
    // Without this, insertions counted for an earlier request would make a refused one look
    // searched.
    counter.Reset();
    ResetRecordedWindowSystem();
    const RequestCells cells = ClassifyRequest(pathfinder.Grid(), sx, sy, dx, dy);
    const std::int32_t found = pathfinder.RequestPath(sx, sy, dx, dy);
    // A search puts the destination's node on OPEN before anything else, so this holds even when
    // no path is found.
    const bool searched = counter.Counts().inserted > 0;
    ASSERT_EQ(cells.refusal == RequestRefusal::kNone, searched) << sx << "," << sy << " " << dx << "," << dy;
    // The search runs from the destination back to the start, so after a success the path position
    // stands on the start's tile.
    if (found == 1) {
      EXPECT_EQ(pathfinder.TileIndex(pathfinder.PathX(), pathfinder.PathY()), cells.start);
    }
  }
}

}  // namespace
