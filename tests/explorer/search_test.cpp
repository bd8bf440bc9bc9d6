// Every search the window shows is the path request's own: marker drags
// give the path, the refusal or the unreachable destination that the
// pathfinder gives when asked directly, and the window says which.

#include <QEventLoop>
#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <random>

#include "explorer/commands/search_choice_dialog.h"
#include "explorer/panels/figures_panel.h"
#include "explorer/view/map_view.h"
#include "explorer/model/path_search.h"
#include "explorer/model/search_model.h"
#include "explorer_fixture.h"
#include "tests/support/maps/known_maps.h"

namespace explorer_test {
namespace {

class SearchTest : public ExplorerTest {
 protected:
  [[nodiscard]] const SearchOutcome& Outcome() const { return m_pWindow->Search()->Outcome(); }
  // What the window shows must be what the pathfinder answers between the
  // markers as they stand.
  void ExpectTheRequestsAnswer() {
    const CMapDocument& document = *m_pWindow->Document();
    const QPoint start = document.MarkerAt(Marker::kStart);
    const QPoint destination = document.MarkerAt(Marker::kDestination);
    const DirectAnswer direct = AskPathfinder(document.Values(), start, destination);
    SCOPED_TRACE(testing::Message() << "start " << start.x() << "," << start.y() << " destination "
                                    << destination.x() << "," << destination.y());
    EXPECT_EQ(Outcome().Path(), direct.path);
    switch (Outcome().Result()) {
      case PathOutcome::kFound:
        EXPECT_EQ(direct.result, 1);
        break;
      case PathOutcome::kRefused:
        EXPECT_FALSE(direct.searched);
        EXPECT_FALSE(Outcome().Refusal().isEmpty());
        EXPECT_EQ(StatusText(), QStringLiteral("Refused: %1.").arg(Outcome().Refusal()));
        break;
      case PathOutcome::kUnreachable:
        EXPECT_TRUE(direct.searched);
        EXPECT_EQ(direct.result, 0);
        break;
    }
  }
};

TEST_F(SearchTest, MarkerDragsFindThePathRequestsPathOnMapsNotSeenBefore) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> column(0, kMapColumns - 1);
  std::uniform_int_distribution<int> row(0, kMapRows - 1);
  int found = 0, refused = 0, unreachable = 0;
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Dense maps cut regions off. In odd rounds either end may land on a
    // wall; in even ones both stand on floor.
    const MapTiles values = RandomWalls(10 + round * 3, static_cast<unsigned>(round));
    UseMap(values);
    PlaceMarkers({0, 0}, {39, 29});
    // Where both markers share a tile, a press takes the destination, so
    // neither is dragged onto the other.
    const auto pick = [&](Marker other) {
      for (;;) {
        const MapTile cell{column(random), row(random)};
        if (cell == TileAtPixel(m_pWindow->Document()->MarkerAt(other))) continue;
        if (round % 2 == 0 && !IsFloor(values[MapIndexOf(cell)])) continue;
        return cell;
      }
    };
    DragMarker(Marker::kDestination, pick(Marker::kStart));
    ExpectTheRequestsAnswer();
    DragMarker(Marker::kStart, pick(Marker::kDestination));
    ExpectTheRequestsAnswer();
    found += Outcome().Result() == PathOutcome::kFound;
    refused += Outcome().Result() == PathOutcome::kRefused;
    unreachable += Outcome().Result() == PathOutcome::kUnreachable;
  }
  // The rounds are meant to reach every kind of answer.
  EXPECT_GT(found, 0);
  EXPECT_GT(refused, 0);
  EXPECT_GT(unreachable, 0);
}

TEST_F(SearchTest, TheBundledMapsPathsAcrossADrag) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  ExpectTheRequestsAnswer();
  ASSERT_EQ(Outcome().Result(), PathOutcome::kFound);
  // Every tile on the way is a search of its own.
  for (const MapTile to : {MapTile{20, 15}, MapTile{0, 29}, MapTile{30, 5}}) {
    DragMarker(Marker::kDestination, to);
    ExpectTheRequestsAnswer();
  }
}

TEST_F(SearchTest, TheFiguresCountTheSearchesOfADrag) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  // 25 tiles on the way, each a search of its own.
  DragMarker(Marker::kDestination, {24, 4});
  const auto* drag = m_pWindow->Figures()->findChild<QLabel*>(QStringLiteral("lastDrag"));
  ASSERT_NE(drag, nullptr);
  EXPECT_TRUE(drag->text().startsWith(QStringLiteral("25 searches, longest "))) << drag->text().toStdString();
}

TEST_F(SearchTest, RefusalsSayWhyInTheStatusBar) {
  struct Case {
    const char* name;
    Marker moved;
    MapTile to;
    const char* message;
  };
  const Case cases[] = {
      {"start on a wall", Marker::kStart, {10, 10}, "Refused: the start is on a wall."},
      {"destination on a wall", Marker::kDestination, {10, 10}, "Refused: the destination is on a wall."},
      {"one tile", Marker::kStart, {30, 20}, "Refused: start and destination are on the same tile."},
      {"beside the map", Marker::kDestination, {kMapColumns, 5},
       "Refused: the destination is outside the map."},
      {"below the map", Marker::kStart, {3, kMapRows}, "Refused: the start is outside the map."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseMap(OpenMap({{10, 10}}));
    PlaceMarkers({2, 2}, {30, 20});
    ASSERT_EQ(Outcome().Result(), PathOutcome::kFound);
    DragMarker(c.moved, c.to);
    EXPECT_EQ(Outcome().Result(), PathOutcome::kRefused);
    EXPECT_EQ(StatusText(), QString::fromUtf8(c.message));
    EXPECT_TRUE(m_pWindow->Figures()->Message().startsWith(QStringLiteral("No search:")));
    ExpectTheRequestsAnswer();
    // Back on floor, the path is there and the reason gone.
    DragMarker(c.moved, {5, 25});
    EXPECT_EQ(Outcome().Result(), PathOutcome::kFound);
    EXPECT_EQ(StatusText(), QString());
  }
}

TEST_F(SearchTest, AnUnreachableDestinationIsAMessageAndTheProgramStaysOpen) {
  UseMap(test_map::WalledInCorner());
  PlaceMarkers({5, 5}, {9, 9});
  // Inside a loop of its own: a search that asked the program to quit would
  // end the loop with code 0.
  constexpr int kLoopCode = 7;
  QEventLoop loop;
  bool boxShown = false;
  QTimer::singleShot(0, [&] {
    DragMarker(Marker::kStart, {0, 0});
    boxShown = QApplication::activeModalWidget() != nullptr;
    QTimer::singleShot(50, [&] { loop.exit(kLoopCode); });
  });
  EXPECT_EQ(loop.exec(), kLoopCode);
  EXPECT_FALSE(boxShown);
  EXPECT_EQ(Outcome().Result(), PathOutcome::kUnreachable);
  ExpectTheRequestsAnswer();
  EXPECT_TRUE(m_pWindow->Figures()->Message().contains(QStringLiteral("cannot reach the start")))
      << m_pWindow->Figures()->Message().toStdString();
  EXPECT_EQ(StatusText(), QStringLiteral("No path: the destination cannot reach the start."));
  EXPECT_TRUE(m_pWindow->isVisible());
  // And it goes on searching.
  DragMarker(Marker::kStart, {3, 3});
  EXPECT_EQ(Outcome().Result(), PathOutcome::kFound);
}

TEST_F(SearchTest, APressWhereBothMarkersStandTakesTheDestination) {
  UseMap({});
  PlaceMarkers({5, 5}, {5, 5});
  ASSERT_EQ(Outcome().Result(), PathOutcome::kRefused);
  // The destination is drawn over the start, so the press takes the one it shows.
  Drag({5, 5}, {8, 8});
  EXPECT_EQ(m_pWindow->Document()->MarkerAt(Marker::kDestination), CentrePixel({8, 8}));
  EXPECT_EQ(m_pWindow->Document()->MarkerAt(Marker::kStart), CentrePixel({5, 5}));
  EXPECT_EQ(Outcome().Result(), PathOutcome::kFound);
  // Apart again, each press takes its own.
  Drag({5, 5}, {2, 2});
  EXPECT_EQ(m_pWindow->Document()->MarkerAt(Marker::kStart), CentrePixel({2, 2}));
}

TEST_F(SearchTest, TheStatusLineFollowsEveryChangeUnderThePointer) {
  UseMap({});
  PlaceMarkers({0, 0}, {10, 0});
  CMapView* view = m_pWindow->View();
  // Where the pointer rests, in the view's own coordinates as they are now.
  QPoint global;
  const auto restAt = [&](MapTile tile) {
    QTest::mouseMove(view, ViewPoint(tile));
    global = view->mapToGlobal(ViewPoint(tile));
  };
  const auto under = [&] { return TileAtPixel(view->MapPixelAt(view->mapFromGlobal(global))); };
  const auto tileText = [&](const char* holds) {
    const MapTile tile = under();
    return QStringLiteral("(%1, %2) %3").arg(tile.column).arg(tile.row).arg(QString::fromLatin1(holds));
  };
  const auto expectText = [&](const QString& start) {
    EXPECT_TRUE(m_pWindow->PointerText().startsWith(start))
        << m_pWindow->PointerText().toStdString() << " should start with " << start.toStdString();
  };

  restAt({20, 20});
  expectText(tileText("floor"));
  // Painting the tile under the pointer.
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, ViewPoint({20, 20}));
  expectText(tileText("wall 1"));
  // A new search from the keyboard: undo takes the wall back.
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(m_pWindow->Document()->Value({20, 20}), kFloorTile);
  expectText(tileText("floor"));

  // A marker dragged under the pointer: its tile holds the destination's
  // node of the new search, g 0, not the node the old search had there.
  restAt({5, 0});
  expectText(tileText("floor, CLOSED: g 5"));
  DragMarker(Marker::kDestination, {5, 0});
  expectText(tileText("floor, CLOSED: g 0"));

  // A zoom, the pointer where it was: another tile lies under it.
  restAt({20, 16});
  const MapTile before = under();
  m_pWindow->findChild<QAction*>(QStringLiteral("zoom2"))->trigger();
  Settle();
  ASSERT_NE(under(), before);
  expectText(tileText("floor"));
}

TEST_F(SearchTest, TheChoiceDialogKeepsEveryWeightItShowsAndTakesNoneAboveTheLargest) {
  CSearchChoiceDialog dialog(QStringLiteral("Compare With"), m_pWindow.get());
  auto* weight = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("weight"));
  ASSERT_NE(weight, nullptr);
  for (const double given : {1.0, 0.1, 2.5, 1e-9, 2.5e-300, 999.999999999, kMaxWeight}) {
    SCOPED_TRACE(given);
    dialog.SetChoice({SearchKind::kAStar, EstimateKind::kOctile, given});
    EXPECT_EQ(dialog.Choice().weight, given) << "the dialog changed the weight";
    EXPECT_EQ(weight->text().toStdString(), WeightText(given));
  }
  // Typed as on the command line; a digit that would pass the largest is not taken.
  struct Case {
    const char* typed;
    double weight;
  };
  const Case cases[] = {{"2e-12", 2e-12}, {"750", 750}, {"5000", 500}, {"1e3", 1000}, {"1e4", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dialog.SetChoice({SearchKind::kAStar, EstimateKind::kOctile, 1});
    auto* line = weight->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    line->selectAll();
    QTest::keyClicks(line, QString::fromLatin1(c.typed));
    weight->interpretText();
    EXPECT_EQ(dialog.Choice().weight, c.weight) << weight->text().toStdString();
  }
}

}  // namespace
}  // namespace explorer_test
