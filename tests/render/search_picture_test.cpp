// The search picture: the layers lie only on the cells the search saw, each
// in its own look, over the map as the window paints it, with a legend and
// figures below; the command's --layers picture is the library's.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "command_run.h"
#include "gui_support.h"
#include "searches/search_query.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/layer_style.h"
#include "render/figures_strip.h"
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

// The command's picture is the library's of the command's answer, its
// costs too where the rules' steps do not all cost 1: the wall made
// passable at 3 a step, which the search crosses.
TEST(SearchPicture, TheCommandsLayersPictureIsTheLibrarys) {
  const MapValues map = test_map::ColumnFiveWall();
  SearchRules costly;
  costly.tileCosts[1] = 3;
  struct Case {
    const char* name;
    std::vector<std::string> options;
    SearchChoice choice;
    QString caption;
  };
  const Case cases[] = {
      {"zandrel", {}, SearchChoice{}, {}},
      {"dijkstra over the wall", {"--search", "dijkstra", "--cost", "1=3"},
       SearchChoice{SearchKind::kDijkstra, {}, 1.0, costly}, QStringLiteral("dijkstra under cost 1=3")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CScratchDirectory scratch;
    scratch.WriteFile("map1.txt", test_map::MapText(map));
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"--png", "layers.png", "--layers", "0,0", "10,0"});
    const CommandRun run = RunZandrelPath({arguments, "", scratch.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QImage written =
        QImage(QString::fromStdString(scratch.Path() + "/layers.png")).convertToFormat(QImage::Format_RGB32);
    Picture p(map);
    const SearchAnswer& answer = p.query.Ask(c.choice, 8, 8, 168, 8, &p.cells);
    EXPECT_EQ(answer.TellsCosts(), c.choice.kind != SearchKind::kZandrel);
    const QImage expected = RenderSearchPicture(map, answer, p.cells, c.caption);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_EQ(FirstDifference(written, expected, expected.rect()), "");
  }
}

// The strip's answer: steps against the fewest where every step costs 1,
// else the steps, the cost and the least, told apart where they differ
// however near they lie.
TEST(SearchPicture, TheAnswersWordsTellTheCostWhereStepsDoNotAllCost1) {
  SearchRules fourMoves;
  fourMoves.moves = MoveSet::kFour;
  SearchRules costly;
  costly.tileCosts[2] = 5;
  SearchRules roots;
  roots.diagonal = DiagonalCost::kSqrt2;
  const auto found = [](const SearchRules& rules, std::int32_t points, PathCost cost, std::optional<PathCost> least) {
    SearchAnswer answer;
    answer.found = true;
    answer.path.assign(static_cast<std::size_t>(points), PathPoint{});
    answer.shortestSteps = points - 1;
    answer.rules = rules;
    answer.cost = cost;
    answer.leastCost = least;
    return answer;
  };
  SearchAnswer unreachable = found(costly, 0, {}, std::nullopt);
  unreachable.found = false;
  unreachable.shortestSteps.reset();
  struct Case {
    const char* name;
    SearchAnswer answer;
    const char* words;
  };
  const Case cases[] = {
      {"the window program's rules", found({}, 10, 9, 9), "Path found: 9 steps; the shortest possible has 9."},
      {"four moves, every step 1", found(fourMoves, 13, 12, 12), "Path found: 12 steps; the shortest possible has 12."},
      {"a dearer path", found(costly, 19, 27, 24), "Path found: 18 steps at cost 27; the least possible is 24."},
      {"the least", found(costly, 19, 24, 24), "Path found: 18 steps at cost 24, the least possible."},
      {"one step", found(costly, 2, 5, 5), "Path found: 1 step at cost 5, the least possible."},
      {"diagonals of root 2", found(roots, 21, PathCost{12, 8}, PathCost{12, 8}),
       "Path found: 20 steps at cost 23.31, the least possible."},
      // 169 diagonals cost 239.0021: at two places 239.00, which reads as
      // the least, 239.
      {"a cost within a hundredth of the least", found(roots, 170, PathCost{0, 169}, PathCost{239, 0}),
       "Path found: 169 steps at cost 239.002; the least possible is 239."},
      {"no route", unreachable, "No path: the destination cannot reach the start."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutcomeWords(c.answer).toStdString(), c.words) << c.name;
  }
}

// A search's name gives way to what a strip's line says of it: whole where
// both fit, else cut short at its end, the line then no wider than the
// strip, so that the answer or a heat map's unit is read whole.
TEST(SearchPicture, ANameGivesWayToTheRestOfItsLine) {
  QImage surface(kMapWidth, kFiguresStripHeight, QImage::Format_RGB32);
  QPainter painter(&surface);
  const QFontMetrics metrics = BeginStrip(painter, surface.rect());
  const QString answer = QStringLiteral("Path found: 20 steps at cost 23.31, the least possible.");
  const QString longName =
      QStringLiteral("bidirectional-astar (octile) under moves 8, corners no-squeeze, diagonal sqrt2, cost 2=2,8=3");
  constexpr int kWidth = kMapWidth - 12;
  struct Case {
    const char* name;
    QString search;
    bool whole;
  };
  const Case cases[] = {
      {"no name", QString(), true},
      {"a short name", QStringLiteral("bfs"), true},
      {"a name under many rules", longName, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString before = NameBefore(metrics, c.search, answer, kWidth);
    if (c.whole) {
      EXPECT_EQ(before, c.search.isEmpty() ? QString() : c.search + QStringLiteral(": "));
      continue;
    }
    EXPECT_LE(metrics.horizontalAdvance(before + answer), kWidth) << before.toStdString();
    EXPECT_TRUE(before.startsWith(QStringLiteral("bidirectional-astar"))) << before.toStdString();
    EXPECT_TRUE(before.endsWith(QStringLiteral("\u2026: "))) << "shortened where it is cut";
  }
}

}  // namespace
}  // namespace gui_test
