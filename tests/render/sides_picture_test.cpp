// A search from both ends in the command's pictures, each side in its own
// tints as the explorer's map shows them: the side grown from the
// destination in CLOSED's blue and OPEN's orange, the side grown from the
// start in teal and rose, a tile both reached halved, the destination's
// side on the left. On a corridor, where each side's every step is known
// by hand, part way and at the end; and the legend that names the sides.

#include <QImage>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "command_run.h"
#include "gui_support.h"
#include "mark_tables.h"
#include "render/search_picture.h"
#include "tests/support/maps/map_text.h"

namespace gui_test {
namespace {

using namespace mark_tables;

// Walls but row 1 from column 1 to column 21. From (1, 1) to (21, 1) each
// side has one node on OPEN at a time: the destination's side expands
// columns 21, 20, 19 … on the odd expansions, the start's side 1, 2, 3 … on
// the even ones, and the twentieth, the start's side's tenth, reaches
// column 11, which the destination's side reached at its tenth: there they
// meet, and both stop with column 11 on their OPEN.
constexpr int kCorridorRow = 1;
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = 21;

MapValues Corridor() {
  MapValues values;
  values.fill(3);
  for (int column = kFirstColumn; column <= kLastColumn; ++column) values[MapIndexOf({column, kCorridorRow})] = 0;
  return values;
}

struct TileMark {
  int column;  // on the corridor's row
  const char* what;
  MarkTable table;
};

std::string Position(int column) { return std::to_string(column) + "," + std::to_string(kCorridorRow); }

QImage Picture(const CScratchDirectory& scratch, const std::string& search, std::vector<std::string> options) {
  std::vector<std::string> arguments = {"--search", search, "--png", "sides.png"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(Position(kFirstColumn));
  arguments.push_back(Position(kLastColumn));
  const CommandRun run = RunZandrelPath({arguments, "", scratch.Path()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return QImage(QString::fromStdString(scratch.Path() + "/sides.png")).convertToFormat(QImage::Format_RGB32);
}

class SidesPictureTest : public testing::Test {
 protected:
  void SetUp() override { m_scratch.WriteFile("map1.txt", test_map::MapText(Corridor())); }
  CScratchDirectory m_scratch;
};

TEST_F(SidesPictureTest, EachSideHasItsOwnTintsPartWayAndAtTheEnd) {
  const MarkTable closed = Tinted(kClosedFloor, kClosedEdge);
  const MarkTable startClosed = Tinted(kStartSideClosedFloor, kStartSideClosedEdge);
  const MarkTable startOpen = Tinted(kStartSideOpenFloor, kStartSideOpenEdge);
  const MarkTable floor = Tinted(kFloor, kFloorEdge);
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::vector<TileMark> tiles;
  };
  // Part way, after seven expansions: the destination's side has taken
  // columns 21 to 18 and put 17 on OPEN, the start's side has taken 1 to 3
  // and put 4 on OPEN. Columns 16 to 19 lie under the step's marks.
  const std::vector<TileMark> partWay = {
      {21, "the destination, on its side's CLOSED", DestinationMark(kClosedFloor)},
      {20, "the destination's side's CLOSED", closed},
      {1, "the start, on its side's CLOSED", StartMark(kStartSideClosedFloor)},
      {2, "the start's side's CLOSED", startClosed},
      {3, "the start's side's CLOSED", startClosed},
      {4, "the start's side's OPEN", startOpen},
      {5, "reached by neither", floor},
      {14, "reached by neither", floor},
  };
  const std::vector<TileMark> atTheEnd = {
      {21, "the destination, on its side's CLOSED", DestinationMark(kClosedFloor)},
      {18, "the destination's side's CLOSED", closed},
      {12, "the destination's side's CLOSED", closed},
      {11, "on both sides' OPEN: orange left, rose right", TintedInHalves(kOpenFloor, kOpenEdge, kStartSideOpenFloor)},
      {10, "the start's side's CLOSED", startClosed},
      {4, "the start's side's CLOSED", startClosed},
      {1, "the start, on its side's CLOSED", StartMark(kStartSideClosedFloor)},
  };
  const std::vector<Case> cases = {
      {"part way", {"--step", "7"}, partWay},
      {"at the end", {"--layers"}, atTheEnd},
  };
  for (const std::string search : {"bidirectional-bfs", "bidirectional-astar"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << search << " " << c.name);
      const QImage picture = Picture(m_scratch, search, c.options);
      ASSERT_EQ(picture.size(), QSize(kMapWidth, kMapHeight + kFiguresStripHeight));
      for (const TileMark& tile : c.tiles) {
        SCOPED_TRACE(testing::Message() << "column " << tile.column << ": " << tile.what);
        EXPECT_EQ(CheckMark(picture, QPoint(tile.column, kCorridorRow) * kTile, tile.table), "");
      }
    }
  }
}

// The legend's samples are floor tiles with one mark each, found by their
// inside corners (a tile both sides reached by its left pair and its right
// pair), which no mark touches, then checked with the map's tables. The
// push-down's frame, which a search from both ends never draws, gives way
// to the start's side and the tile both reached.
TEST_F(SidesPictureTest, TheLegendNamesBothSides) {
  struct Sample {
    const char* name;
    QRgb left;   // the inside corners of the left half
    QRgb right;  // and of the right
    MarkTable table;
  };
  const std::vector<Sample> expected = {
      {"CLOSED", kClosedFloor, kClosedFloor, Tinted(kClosedFloor, kClosedEdge)},
      {"OPEN", kOpenFloor, kOpenFloor, Tinted(kOpenFloor, kOpenEdge)},
      {"the start's CLOSED", kStartSideClosedFloor, kStartSideClosedFloor,
       Tinted(kStartSideClosedFloor, kStartSideClosedEdge)},
      {"the start's OPEN", kStartSideOpenFloor, kStartSideOpenFloor, Tinted(kStartSideOpenFloor, kStartSideOpenEdge)},
      {"both", kClosedFloor, kStartSideOpenFloor, TintedInHalves(kClosedFloor, kClosedEdge, kStartSideOpenFloor)},
      {"start", kFloor, kFloor, StartMark(kFloor)},
      {"destination", kFloor, kFloor, DestinationMark(kFloor)},
      {"path", kFloor, kFloor, PathSample()},
  };
  for (const auto& options : {std::vector<std::string>{"--layers"}, std::vector<std::string>{"--step", "1"}}) {
    SCOPED_TRACE(options.front());
    const QImage picture = Picture(m_scratch, "bidirectional-bfs", options);
    const auto like = [](QRgb a, QRgb b) { return Near(a, b); };
    std::vector<QPoint> found;
    for (int y = kMapHeight; y + kTile <= picture.height(); ++y) {
      for (int x = 0; x + kTile <= picture.width(); ++x) {
        const QRgb left = picture.pixel(x + 1, y + 1);
        const QRgb right = picture.pixel(x + kTile - 2, y + 1);
        const bool sample =
            std::any_of(expected.begin(), expected.end(),
                        [&](const Sample& s) { return like(left, s.left) && like(right, s.right); }) &&
            like(picture.pixel(x + 1, y + kTile - 2), left) && like(picture.pixel(x + kTile - 2, y + kTile - 2), right) &&
            !like(picture.pixel(x, y + 1), left) && !like(picture.pixel(x + 1, y), left);
        if (sample) found.push_back({x, y});
      }
    }
    ASSERT_EQ(found.size(), expected.size()) << "the legend's sample tiles";
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(expected[i].name);
      EXPECT_EQ(found[i].y(), found.front().y()) << "the samples stand in one row";
      EXPECT_EQ(CheckMark(picture, found[i], expected[i].table), "");
    }
  }
}

}  // namespace
}  // namespace gui_test
