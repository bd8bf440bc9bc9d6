// The search picture: the layers lie only on the cells the search saw, each
// in its own look, over the map as the window paints it, with a legend and
// figures below; the command's --layers picture is the library's.

#include <QImage>
#include <QString>
#include <set>

#include "command_run.h"
#include "gui_support.h"
#include "searches/search_query.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/layer_style.h"
#include "render/search_picture.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/map_text.h"

namespace gui_test {
namespace {

// A tile's pixel clear of the white frame, the propagation frame, the end
// markers and the path, which crosses a tile through its centre row,
// column or diagonals.
constexpr QPoint kInsidePixel(1, 2);
// On the left band of the propagation frame.
constexpr QPoint kFramePixel(layer_style::kPropagatedInset, kTile / 2 - 3);

QPoint TopLeft(std::int32_t cell) { return {TileOfCell(cell).column * kTile, TileOfCell(cell).row * kTile}; }

bool TileEquals(const QImage& a, const QImage& b, std::int32_t cell) {
  const QRect tile(TopLeft(cell), QSize(kTile, kTile));
  return FirstDifference(a, b, tile).empty();
}

// The window program's search on a map, asked as the path command asks it.
struct Picture {
  explicit Picture(const MapValues& map) : grid(map), tables(grid) {}
  CSearchGrid grid;
  CDistanceTables tables;
  CSearchQuery query{grid, tables};
  CSearchCellRecorder cells;
};

TEST(SearchPicture, LayersLieOnlyOnTheCellsTheSearchSaw) {
  const MapValues map = test_map::ColumnFiveWall();
  Picture p(map);
  const PathAnswer& answer = p.query.Ask(SearchChoice{}, 8, 8, 168, 8, &p.cells);
  ASSERT_TRUE(answer.found);
  const QImage picture = RenderSearchPicture(map, answer, p.cells);
  ASSERT_EQ(picture.size(), QSize(kMapWidth, kMapHeight + kFiguresStripHeight));
  const QImage plain = RenderMap(map);

  std::set<std::int32_t> onPath;
  for (const PathPoint& point : answer.path) onPath.insert(CellOf({point.x / kTile, point.y / kTile}));
  QRgb closedLook = 0, openLook = 0;
  int closed = 0, open = 0, fell = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const std::int32_t cell = CellOf({column, row});
      SCOPED_TRACE(testing::Message() << "tile " << column << "," << row);
      const NodeList list = p.cells.ListOf(cell);
      if (list == NodeList::kNone) {
        if (!onPath.contains(cell)) {
          EXPECT_TRUE(TileEquals(picture, plain, cell)) << "an unseen tile changed";
        }
        continue;
      }
      const QRgb look = picture.pixel(TopLeft(cell) + kInsidePixel);
      EXPECT_NE(look, plain.pixel(TopLeft(cell) + kInsidePixel)) << "a seen tile looks unseen";
      QRgb& expected = list == NodeList::kClosed ? closedLook : openLook;
      if (expected == 0) expected = look;
      EXPECT_EQ(look, expected) << "tiles of one list look alike";
      (list == NodeList::kClosed ? closed : open) += 1;
      const bool framed = picture.pixel(TopLeft(cell) + kFramePixel) == layer_style::kPropagatedFrame.rgb();
      EXPECT_EQ(framed, p.cells.FellByPropagation(cell));
      fell += framed ? 1 : 0;
    }
  }
  EXPECT_EQ(closed, answer.counts.expanded);
  EXPECT_EQ(closed + open, answer.counts.inserted);
  EXPECT_GT(fell, 0);
  EXPECT_NE(closedLook, openLook);

  // The strip: a rule at its top, text in it, nothing of the map.
  EXPECT_EQ(picture.pixel(kMapWidth / 2, kMapHeight), layer_style::kStripRule.rgb());
  int dark = 0;
  for (int y = kMapHeight + 1; y < picture.height(); ++y)
    for (int x = 0; x < kMapWidth; ++x) dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
  EXPECT_GT(dark, 500) << "the legend and the figures are written";
}

TEST(SearchPicture, ARefusedRequestShowsTheMapAndItsEnds) {
  const MapValues map = test_map::ColumnFiveWall();
  Picture p(map);
  (void)p.query.Ask(SearchChoice{}, 8, 8, 168, 8, &p.cells);  // a search whose cells must not show
  p.cells.Reset();
  const PathAnswer& answer = p.query.Ask(SearchChoice{}, 8, 8, 5 * kTile, 8, &p.cells);
  ASSERT_EQ(answer.cells.refusal, RequestRefusal::kDestinationBlocked);
  const QImage picture = RenderSearchPicture(map, answer, p.cells);
  const QImage plain = RenderMap(map);
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (!IsMapCell(cell)) continue;
    const bool end = cell == answer.cells.start || cell == answer.cells.destination;
    EXPECT_EQ(TileEquals(picture, plain, cell), !end) << "cell " << cell;
  }
}

// The figures strip differs with the answer, and not with the time.
TEST(SearchPicture, TheStripShowsTheAnswerButNotTheTime) {
  const MapValues map = test_map::ColumnFiveWall();
  Picture p(map);
  const PathAnswer found = p.query.Ask(SearchChoice{}, 8, 8, 168, 8, &p.cells);
  PathAnswer slower = found;
  slower.elapsed *= 1000;
  const QImage a = RenderSearchPicture(map, found, p.cells);
  EXPECT_EQ(a, RenderSearchPicture(map, slower, p.cells));
  PathAnswer other = found;
  other.counts.improved += 1;
  const QRect strip(0, kMapHeight, kMapWidth, kFiguresStripHeight);
  EXPECT_NE(a.copy(strip), RenderSearchPicture(map, other, p.cells).copy(strip));
}

// Another search's picture names it on the answer's line; the map and
// every other line are the same.
TEST(SearchPicture, ANamedSearchChangesOnlyTheAnswersLine) {
  const MapValues map = test_map::ColumnFiveWall();
  Picture p(map);
  const PathAnswer& answer = p.query.Ask(SearchChoice{}, 8, 8, 168, 8, &p.cells);
  const QImage plain = RenderSearchPicture(map, answer, p.cells);
  const QImage named = RenderSearchPicture(map, answer, p.cells, QStringLiteral("bfs"));
  constexpr int kAnswerLine = kMapHeight + 26;  // the legend's line ends above it
  EXPECT_EQ(FirstDifference(plain, named, QRect(0, 0, kMapWidth, kAnswerLine)), "");
  EXPECT_NE(FirstDifference(plain, named, QRect(0, kAnswerLine, kMapWidth, 20)), "");
  EXPECT_EQ(FirstDifference(plain, named, QRect(0, kAnswerLine + 20, kMapWidth, kFiguresStripHeight - 46)), "");
}

TEST(SearchPicture, TheCommandsLayersPictureIsTheLibrarys) {
  const MapValues map = test_map::ColumnFiveWall();
  CScratchDirectory scratch;
  scratch.WriteFile("map1.txt", test_map::MapText(map));
  const CommandRun run = RunZandrelPath({{"--png", "layers.png", "--layers", "0,0", "10,0"}, "", scratch.Path()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const QImage written = QImage(QString::fromStdString(scratch.Path() + "/layers.png")).convertToFormat(QImage::Format_RGB32);
  Picture p(map);
  const PathAnswer& answer = p.query.Ask(SearchChoice{}, 8, 8, 168, 8, &p.cells);
  const QImage expected = RenderSearchPicture(map, answer, p.cells);
  ASSERT_EQ(written.size(), expected.size());
  EXPECT_EQ(FirstDifference(written, expected, expected.rect()), "");
}

}  // namespace
}  // namespace gui_test
