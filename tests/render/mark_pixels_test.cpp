// The marks of the command's --layers picture, on the map and in the
// legend, pixel by pixel: one table per mark of where in a tile its pixels
// lie and what colour each has (mark_tables.h), worked out from the tile
// strip's floor (204 grey inside a white frame) and each mark's look; none
// is read back from the renderer.

#include <QImage>
#include <QString>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "command_run.h"
#include "gui_support.h"
#include "searches/search_query.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/search_picture.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/map_text.h"
#include "mark_tables.h"

namespace gui_test {
namespace {

using mark_tables::MarkPixel;
using mark_tables::MarkTable;

using mark_tables::kBlendRounding;
using mark_tables::kClosedEdge;
using mark_tables::kClosedFloor;
using mark_tables::kEdge;
using mark_tables::kFloor;
using mark_tables::kFloorEdge;
using mark_tables::kInside;
using mark_tables::kOpenEdge;
using mark_tables::kOpenFloor;
using mark_tables::Tinted;

// The propagation frame: a band two pixels wide, two pixels inside the
// tile's edge, in (215, 0, 215), over whatever the tile shows.
MarkTable PropagationFrame(QRgb inside) {
  const QRgb magenta = qRgb(215, 0, 215);
  return {{{2, 2}, magenta},      {{13, 2}, magenta},       {{3, 5}, magenta},  {{12, 10}, magenta},
          {{2, 13}, magenta},     {{13, 12}, magenta},      {{6, 3}, magenta},  {{1, 1}, inside, kBlendRounding},
          {{14, 5}, inside, kBlendRounding}, {{5, 9}, inside, kBlendRounding}, {{4, 5}, inside, kBlendRounding}};
}

std::string Check(const QImage& picture, QPoint topLeft, const MarkTable& table) {
  return mark_tables::CheckMark(picture, topLeft, table);
}

QPoint TileTopLeft(std::int32_t cell) { return {TileOfCell(cell).column * kTile, TileOfCell(cell).row * kTile}; }

// The command's picture of a search with every mark: tiles on CLOSED and on
// OPEN, step counts lowered by propagation, both ends and a path.
class MarkPixelsTest : public testing::Test {
 protected:
  void SetUp() override {
    const MapValues map = test_map::ColumnFiveWall();
    m_scratch.WriteFile("map1.txt", test_map::MapText(map));
    const CommandRun run = RunZandrelPath({{"--png", "layers.png", "--layers", "0,0", "10,0"}, "", m_scratch.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    m_picture = QImage(QString::fromStdString(m_scratch.Path() + "/layers.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(m_picture.size(), QSize(kMapWidth, kMapHeight + kFiguresStripHeight));
    const CSearchGrid grid(map);
    CDistanceTables tables(grid);
    CSearchQuery query(grid, tables);
    m_answer = query.Ask(SearchChoice{}, 8, 8, 168, 8, &m_cells);
    ASSERT_TRUE(m_answer.found);
  }

  [[nodiscard]] bool OnPath(std::int32_t cell) const {
    return std::any_of(m_answer.path.begin(), m_answer.path.end(), [&](const PathPoint& point) {
      return CellOf({point.x / kTile, point.y / kTile}) == cell;
    });
  }

  CScratchDirectory m_scratch;
  QImage m_picture;
  CSearchCellRecorder m_cells;
  PathAnswer m_answer;
};

TEST_F(MarkPixelsTest, EachTileOnTheMapShowsItsMarks) {
  int tinted = 0, framed = 0;
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (!IsMapCell(cell) || cell == m_answer.cells.start || cell == m_answer.cells.destination) continue;
    const NodeList list = m_cells.ListOf(cell);
    if (list == NodeList::kNone) continue;
    const bool closed = list == NodeList::kClosed;
    const QRgb inside = closed ? kClosedFloor : kOpenFloor;
    SCOPED_TRACE(testing::Message() << (closed ? "CLOSED" : "OPEN") << " tile " << TileOfCell(cell).column << ","
                                    << TileOfCell(cell).row);
    if (!OnPath(cell)) {
      EXPECT_EQ(Check(m_picture, TileTopLeft(cell), Tinted(inside, closed ? kClosedEdge : kOpenEdge)), "");
      ++tinted;
    }
    if (m_cells.FellByPropagation(cell)) {
      EXPECT_EQ(Check(m_picture, TileTopLeft(cell), PropagationFrame(inside)), "");
      ++framed;
    }
  }
  EXPECT_GT(tinted, 0);
  EXPECT_GT(framed, 0);
  // The start is expanded last, so it lies on CLOSED; the destination too.
  EXPECT_EQ(Check(m_picture, TileTopLeft(m_answer.cells.start), mark_tables::StartMark(kClosedFloor)), "");
  EXPECT_EQ(Check(m_picture, TileTopLeft(m_answer.cells.destination), mark_tables::DestinationMark(kClosedFloor)),
            "");
}

TEST_F(MarkPixelsTest, ThePathIsOneBlackPixelWide) {
  for (std::size_t i = 1; i < m_answer.path.size(); ++i) {
    const PathPoint& a = m_answer.path[i - 1];
    const PathPoint& b = m_answer.path[i];
    if (a.y != b.y) continue;
    SCOPED_TRACE(testing::Message() << "the step from " << a.x << "," << a.y << " to " << b.x << "," << b.y);
    const int x = (a.x + b.x) / 2;
    EXPECT_EQ(m_picture.pixel(x, a.y), qRgb(0, 0, 0));
    for (const int off : {-1, 1}) EXPECT_NE(m_picture.pixel(x, a.y + off), qRgb(0, 0, 0)) << "a line wider than a pixel";
  }
}

// The legend's samples are floor tiles with one mark each: found by their
// inside corners, which no mark touches, then checked with the map's tables.
TEST_F(MarkPixelsTest, TheLegendShowsEachMarkOnAFloorTile) {
  struct Sample {
    const char* name;
    QRgb corners;  // the four inside corners
    MarkTable table;
  };
  const std::vector<Sample> expected = {
      {"CLOSED", kClosedFloor, Tinted(kClosedFloor, kClosedEdge)},
      {"OPEN", kOpenFloor, Tinted(kOpenFloor, kOpenEdge)},
      {"propagation", kFloor, PropagationFrame(kFloor)},
      {"start", kFloor, mark_tables::StartMark(kFloor)},
      {"destination", kFloor, mark_tables::DestinationMark(kFloor)},
      {"path", kFloor, mark_tables::PathSample()},
  };
  const auto like = [](QRgb a, QRgb b) { return mark_tables::Near(a, b); };
  // Tiles row by row, left to right, in the strip below the map.
  std::vector<QPoint> found;
  for (int y = kMapHeight; y + kTile <= m_picture.height(); ++y) {
    for (int x = 0; x + kTile <= m_picture.width(); ++x) {
      const QRgb corner = m_picture.pixel(x + 1, y + 1);
      const bool sample = std::any_of(expected.begin(), expected.end(), [&](const Sample& s) { return like(corner, s.corners); }) &&
                          like(m_picture.pixel(x + kTile - 2, y + 1), corner) &&
                          like(m_picture.pixel(x + 1, y + kTile - 2), corner) &&
                          like(m_picture.pixel(x + kTile - 2, y + kTile - 2), corner) &&
                          !like(m_picture.pixel(x, y + 1), corner) && !like(m_picture.pixel(x + 1, y), corner);
      if (sample) found.push_back({x, y});
    }
  }
  ASSERT_EQ(found.size(), expected.size()) << "the legend's sample tiles";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(found[i].y(), found.front().y()) << "the samples stand in one row";
    EXPECT_EQ(Check(m_picture, found[i], expected[i].table), "");
  }
}

}  // namespace
}  // namespace gui_test
