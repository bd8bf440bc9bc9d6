// The survey layer: every destination from the start coloured by the steps
// its path takes beyond the fewest, as the searches library's survey from
// that start finds them, remade when the start or the map changes and not
// otherwise; a click paints on it, and Ctrl and a click choose the destination.

#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <iostream>
#include <limits>

#include "explorer/commands/search_commands.h"
#include "explorer/panels/tile_palette.h"
#include "explorer/search_pane.h"
#include "explorer/model/survey_model.h"
#include "explorer_fixture.h"
#include "render/map_picture.h"
#include "searches/distance_tables.h"
#include "searches/search_grid.h"
#include "searches/survey.h"
#include "searches/survey_tally.h"

namespace explorer_test {
namespace {

// The library's survey from `start`, with tables of its own.
struct LibrarySurvey {
  std::vector<std::optional<PathCost>> excess;  // by map index
  SurveySummary summary;
};

LibrarySurvey SurveyFrom(const MapTiles& values, const SearchChoice& choice, MapTile start) {
  const CSearchGrid grid(values);
  CDistanceTables tables(grid);
  CSurveyTally tally(grid.Cells());
  LibrarySurvey survey{std::vector<std::optional<PathCost>>(static_cast<std::size_t>(kMapTiles)), {}};
  RunSurvey(grid, tables, {choice, CellOf(start)}, [&](std::span<const SurveyRow> rows) {
    for (const SurveyRow& row : rows) {
      tally.Add(row);
      survey.excess[MapIndexOf(TileOfCell(row.destination))] = row.Excess();
    }
  });
  survey.summary = tally.Summary();
  return survey;
}

class SurveyTest : public ExplorerTest {
 protected:
  void ShowSurvey() {
    m_pWindow->findChild<QAction*>(QStringLiteral("survey"))->setChecked(true);
    Settle();
  }
  [[nodiscard]] const CSurveyModel& Survey() const { return *m_pWindow->Pane()->Survey(); }
  [[nodiscard]] QImage ViewImage() const { return m_pWindow->View()->grab().toImage(); }
  // A pixel inside a tile, away from its frame and from a path through its centre.
  [[nodiscard]] QRgb TilePixel(const QImage& image, MapTile tile) const {
    return image.pixel(tile.column * kTile + 3, tile.row * kTile + 3) & 0xffffff;
  }
};

TEST_F(SurveyTest, EachDestinationShowsTheLibrarysExcessAndTheFigureLineSumsThemUp) {
  UseMap(BundledMap());
  PlaceMarkers({16, 8}, {4, 24});
  ShowSurvey();
  struct Case {
    const char* name;
    bool second;  // in the compare view
    SearchChoice choice;
    MapTile start;
  };
  const Case cases[] = {
      {"zandrel from 16,8", false, {}, {16, 8}},
      {"zandrel from 3,6", false, {}, {3, 6}},
      {"astar squared beside it", true, {SearchKind::kAStar, EstimateKind::kSquared, 1.0}, {3, 6}},
      {"greedy octile beside it", true, {SearchKind::kGreedy, EstimateKind::kOctile, 1.0}, {12, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(IsFloor(m_pWindow->Document()->Value(c.start)));
    if (c.second) {
      m_pWindow->SearchCommands()->SetSecondChoice(c.choice);
      m_pWindow->SearchCommands()->SetComparing(true);
    }
    m_pWindow->Document()->SetMarker(Marker::kStart, CentrePixel(c.start));
    Settle();
    const CSurveyModel& survey = *(c.second ? m_pWindow->SecondPane() : m_pWindow->Pane())->Survey();
    const LibrarySurvey library = SurveyFrom(m_pWindow->Document()->Values(), c.choice, c.start);
    EXPECT_EQ(survey.Excess(), library.excess);
    ASSERT_TRUE(library.summary.worst.has_value());
    const MapTile worst = TileOfCell(library.summary.worst->destination);
    EXPECT_EQ(survey.FigureLine(), QStringLiteral("%1 of %2 destinations reached by a shortest path; worst +%3 at (%4, %5)")
                                       .arg(library.summary.shortest)
                                       .arg(library.summary.requests)
                                       .arg(library.summary.maxExcess.units)
                                       .arg(worst.column)
                                       .arg(worst.row));
  }
  // A search of shortest paths has no worst destination.
  m_pWindow->SearchCommands()->SetFirstChoice({SearchKind::kBreadthFirst});
  Settle();
  EXPECT_TRUE(Survey().FigureLine().endsWith(QStringLiteral(" destinations reached by a shortest path; no path longer")))
      << Survey().FigureLine().toStdString();
  m_pWindow->SearchCommands()->SetFirstChoice({});
  // The path command's own figures for the bundled map from 16,8.
  m_pWindow->SearchCommands()->SetComparing(false);
  m_pWindow->Document()->SetMarker(Marker::kStart, CentrePixel({16, 8}));
  Settle();
  EXPECT_EQ(Survey().FigureLine(), QStringLiteral("616 of 754 destinations reached by a shortest path; worst +26 at (4, 24)"));
}

TEST_F(SurveyTest, TheLayerPaintsTheHeatMapsColoursAndLeavesWallsAsTheyAre) {
  MapTiles values{};
  // A wall across the middle with a gap, and a closed room at the right.
  for (int row = 0; row < kMapRows; ++row) {
    if (row != 2) values[MapIndexOf({20, row})] = 1;
  }
  for (int row = 10; row <= 14; ++row) {
    for (int column = 30; column <= 34; ++column) {
      const bool edge = row == 10 || row == 14 || column == 30 || column == 34;
      values[MapIndexOf({column, row})] = edge ? 4 : 0;
    }
  }
  UseMap(values);
  PlaceMarkers({2, 20}, {10, 20});
  ShowSurvey();
  const QImage image = ViewImage();
  const LibrarySurvey library = SurveyFrom(values, {}, {2, 20});
  struct Expected {
    const char* name;
    MapTile tile;
    QRgb rgb;
  };
  const QRgb wall = RenderMap(values).pixel(20 * kTile + 3, 10 * kTile + 3) & 0xffffff;
  const Expected expected[] = {
      {"a destination reached by a shortest path: the scale's 0", {5, 5}, qRgb(254, 235, 226) & 0xffffff},
      {"inside the closed room: no route", {32, 12}, qRgb(60, 60, 60) & 0xffffff},
      {"the wall", {20, 10}, wall},
  };
  ASSERT_EQ(library.excess[MapIndexOf({5, 5})], 0);
  for (const Expected& e : expected) EXPECT_EQ(TilePixel(image, e.tile), e.rgb) << e.name;
  // The strip below the map names the figures.
  EXPECT_NE(Survey().FigureLine().indexOf(QStringLiteral(" destinations reached by a shortest path; worst +")), -1);
  EXPECT_GE(m_pWindow->View()->height(), kMapHeight + kHeatStripHeight);
}

TEST_F(SurveyTest, ItFollowsTheStartAndTheMapAClickPaintsAndCtrlClickChoosesTheDestination) {
  UseMap(BundledMap());
  PlaceMarkers({16, 8}, {4, 24});
  ShowSurvey();
  const int first = Survey().Serial();
  // The destination is not what a survey from the start depends on.
  DragMarker(Marker::kDestination, {6, 24});
  EXPECT_EQ(Survey().Serial(), first);
  ASSERT_TRUE(IsFloor(m_pWindow->Document()->Value({11, 8})));
  DragMarker(Marker::kStart, {11, 8});
  EXPECT_GT(Survey().Serial(), first + 1) << "a drag of the start surveys at every tile it reaches";
  EXPECT_EQ(Survey().Excess(), SurveyFrom(m_pWindow->Document()->Values(), {}, {11, 8}).excess);
  const int beforeEdit = Survey().Serial();
  MapTiles values = m_pWindow->Document()->Values();
  values[MapIndexOf({12, 9})] = 1;
  m_pWindow->Document()->SetValues(values);
  Settle();
  EXPECT_EQ(Survey().Serial(), beforeEdit + 1);
  EXPECT_EQ(Survey().Excess(), SurveyFrom(values, {}, {11, 8}).excess);

  // Ctrl and a click on a survey tile make it the destination and paint nothing.
  QTest::mouseClick(m_pWindow->View(), Qt::LeftButton, Qt::ControlModifier, ViewPoint({30, 20}));
  EXPECT_EQ(m_pWindow->Document()->MarkerAt(Marker::kDestination), CentrePixel({30, 20}));
  EXPECT_EQ(m_pWindow->Document()->Values(), values);
  // The status bar tells the survey's figure under the pointer.
  const LibrarySurvey library = SurveyFrom(m_pWindow->Document()->Values(), {}, {11, 8});
  struct Look {
    MapTile tile;
    QString text;
  };
  // The first destinations whose paths are 1 step and more steps longer.
  std::optional<MapTile> one, more;
  for (int index = 0; index < kMapTiles; ++index) {
    const std::optional<PathCost> excess = library.excess[static_cast<std::size_t>(index)];
    const MapTile tile{index % kMapColumns, index / kMapColumns};
    if (excess == PathCost(1) && !one) one = tile;
    if (excess > PathCost(1) && !more) more = tile;
  }
  ASSERT_TRUE(one && more);
  const auto named = [](MapTile tile) { return QStringLiteral("(%1, %2) floor").arg(tile.column).arg(tile.row); };
  const Look looks[] = {
      {*one, named(*one) + QStringLiteral(", 1 step beyond the fewest")},
      {*more, named(*more) + QStringLiteral(", %1 steps beyond the fewest").arg(library.excess[MapIndexOf(*more)]->units)},
      {{11, 8}, QStringLiteral("(11, 8) floor, the survey's start")},
      {{12, 9}, QStringLiteral("(12, 9) wall 1")},
  };
  for (const Look& look : looks) {
    QTest::mouseMove(m_pWindow->View(), ViewPoint(look.tile));
    EXPECT_EQ(m_pWindow->PointerText(), look.text);
  }
  // A plain click paints, the survey on: the wall moves the heat.
  ASSERT_TRUE(IsFloor(m_pWindow->Document()->Value({10, 9})));
  const int beforeWall = Survey().Serial();
  Click({10, 9});
  EXPECT_EQ(m_pWindow->Document()->Value({10, 9}), m_pWindow->Palette()->Tile());
  EXPECT_EQ(m_pWindow->Document()->MarkerAt(Marker::kDestination), CentrePixel({30, 20})) << "the click moved the destination";
  Settle();
  EXPECT_EQ(Survey().Serial(), beforeWall + 1);
  EXPECT_EQ(Survey().Excess(), SurveyFrom(m_pWindow->Document()->Values(), {}, {11, 8}).excess);
}

// A survey is of the search chosen: another choice, with the start where
// it was, surveys again with that search, in either view.
TEST_F(SurveyTest, ANewChoiceOfSearchSurveysAgain) {
  UseMap(BundledMap());
  PlaceMarkers({16, 8}, {4, 24});
  ShowSurvey();
  m_pWindow->SearchCommands()->SetComparing(true);
  Settle();
  const SearchChoice choices[] = {
      {SearchKind::kGreedy, EstimateKind::kManhattan, 1.0},
      {SearchKind::kAStar, EstimateKind::kSquared, 1.0},
      {SearchKind::kBreadthFirst},
  };
  for (const bool second : {false, true}) {
    const CSurveyModel& survey = *(second ? m_pWindow->SecondPane() : m_pWindow->Pane())->Survey();
    for (const SearchChoice& choice : choices) {
      SCOPED_TRACE(testing::Message() << DescribeSearch(choice) << (second ? " beside it" : ""));
      const int before = survey.Serial();
      if (second) {
        m_pWindow->SearchCommands()->SetSecondChoice(choice);
      } else {
        m_pWindow->SearchCommands()->SetFirstChoice(choice);
      }
      Settle();
      EXPECT_EQ(survey.Serial(), before + 1) << "one survey for the new choice";
      EXPECT_EQ(survey.Excess(), SurveyFrom(m_pWindow->Document()->Values(), choice, {16, 8}).excess);
    }
  }
}

TEST_F(SurveyTest, ASurveyIsFastEnoughToFollowADrag) {
  UseMap(BundledMap());
  PlaceMarkers({16, 8}, {4, 24});
  ShowSurvey();
  // The first survey of a map fills its distance tables; the next reuse them.
  const std::int64_t cold = Survey().Nanoseconds();
  std::int64_t kept = std::numeric_limits<std::int64_t>::max();
  // Floor tiles along the README's first path.
  for (const MapTile start : {MapTile{4, 6}, MapTile{6, 6}, MapTile{8, 6}, MapTile{9, 6}}) {
    ASSERT_TRUE(IsFloor(m_pWindow->Document()->Value(start)));
    m_pWindow->Document()->SetMarker(Marker::kStart, CentrePixel(start));
    kept = std::min(kept, Survey().Nanoseconds());
  }
  std::cout << "survey of one start on the bundled map: " << cold / 1e6 << " ms with new tables, " << kept / 1e6
            << " ms with the tables kept\n";
  // Far above what it takes; a survey gone wrong (tables made again for every
  // request) shows far beyond it, even under the sanitizers.
  EXPECT_LT(kept, 2'000'000'000);
}

}  // namespace
}  // namespace explorer_test
