// Compare mode: two searches of one document side by side. Each view's
// search is the library's answer to the markers' request, whichever view
// moved them; the replays go in step by expansions; the figures mark where
// the searches differ; and the choice outlives the window.

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QUndoStack>
#include <QTimer>
#include <random>

#include "explorer/panels/figures_panel.h"
#include "explorer/panels/replay_panel.h"
#include "explorer/model/replay_cursor.h"
#include "explorer/model/replay_model.h"
#include "explorer/model/survey_model.h"
#include "explorer/commands/search_choice_dialog.h"
#include "explorer/commands/search_commands.h"
#include "explorer/search_pane.h"
#include "explorer_fixture.h"
#include "pathfinder/request_cells.h"
#include "pathfinder/search_counter.h"
#include "searches/search_grid.h"
#include "searches/textbook_search.h"

namespace explorer_test {
namespace {

// What a search answers when asked directly, as the pane should show it.
struct LibraryAnswer {
  // Stays false, with an empty path, when a textbook search is refused or finds no route.
  bool found = false;
  std::vector<PathPoint> path;
  SearchCounts counts;
};

// Works out the expected answer with no window, pane or replay involved. Both branches report to
// the same counter, so the counts of zandrel and of a textbook search can be compared field by
// field with what a pane shows.
LibraryAnswer AskLibrary(const MapTiles& values, const SearchChoice& choice, QPoint start, QPoint destination) {
  CPathfinder pathfinder(values.data(), kWalkThreshold);
  CSearchCounter counter;
  LibraryAnswer answer;
  if (choice.kind == SearchKind::kZandrel) {
    // Set before the request, because the counter gets its figures while the search runs. Set
    // afterwards, it would have missed this search.
    pathfinder.SetObserver(&counter);
    // Only a return value of 1 counts as found; any other result reads as no path.
    answer.found = pathfinder.RequestPath(start.x(), start.y(), destination.x(), destination.y()) == 1;
    ReadPathPoints(pathfinder, answer.path);
  } else {
    const CSearchGrid grid(values);
    // The textbook searches work on cells while the markers are pixel positions, so the request is
    // turned into cells here and checked for a refusal at the same time.
    const RequestCells cells =
        ClassifyRequest(grid.Walkability(), start.x(), start.y(), destination.x(), destination.y());
    SearchArrays arrays;
    // The refusal is tested first, so a refused request never reaches the search and the counter
    // keeps its initial figures. The destination's cell is passed ahead of the start's, and the
    // route is then read from the arrays beginning at the start's cell. The two calls belong
    // together: change the order in one and the other must follow.
    answer.found = cells.refusal == RequestRefusal::kNone &&
                   RunTextbookSearch(choice, grid, cells.destination, cells.start, arrays, counter);
    if (answer.found) {
      // Each cell becomes the pixel at its centre, because the pane's path is compared as pixel
      // points, not as cells.
      for (const std::int32_t cell : RouteFrom(arrays, cells.start)) {
        answer.path.push_back(CentreOfCell(cell));
      }
    }
  }
  // Read after either branch, found or not, so a search that fails still has its work compared.
  answer.counts = counter.Counts();
  return answer;
}

class CompareTest : public ExplorerTest {
 protected:
  // The second choice is set before compare mode goes on, so the mode starts with the wanted
  // search and not with the one left from before.
  void Compare(const SearchChoice& with) {
    m_pWindow->SearchCommands()->SetSecondChoice(with);
    m_pWindow->SearchCommands()->SetComparing(true);
    Settle();
  }
  // Asks the current window on each call, so it stays right after a test has replaced the window.
  // The pane can be asked for its search outside compare mode too.
  [[nodiscard]] CSearchPane* Second() const { return m_pWindow->SecondPane(); }

  // Both panes show what the library answers between the markers.
  void ExpectTheLibrarysAnswers() {
    // Call this with both replays at their end. The last two checks read the counts at the
    // replay's position, and these equal the whole search's counts only there.
    const CMapDocument& document = *m_pWindow->Document();
    for (CSearchPane* pane : {m_pWindow->Pane(), Second()}) {
      const SearchChoice& choice = pane->Search()->Choice();
      SCOPED_TRACE(DescribeSearch(choice));
      // Both panes are checked against one request, read from the shared document. Only the choice
      // of search differs between the two passes.
      const LibraryAnswer direct = AskLibrary(document.Values(), choice, document.MarkerAt(Marker::kStart),
                                              document.MarkerAt(Marker::kDestination));
      const SearchOutcome& outcome = pane->Search()->Outcome();
      EXPECT_EQ(outcome.answer.found, direct.found);
      EXPECT_EQ(outcome.Path(), direct.path);
      EXPECT_EQ(outcome.answer.counts.expanded, direct.counts.expanded);
      EXPECT_EQ(outcome.answer.counts.inserted, direct.counts.inserted);
      EXPECT_EQ(outcome.answer.counts.improved, direct.counts.improved);
      EXPECT_EQ(outcome.answer.counts.propagated, direct.counts.propagated);
      EXPECT_EQ(outcome.answer.counts.openMax, direct.counts.openMax);
      // The replay's end is the search's end, figures and all.
      EXPECT_EQ(pane->Replay()->State().Counts().expanded, direct.counts.expanded);
      EXPECT_EQ(pane->Replay()->State().Counts().openMax, direct.counts.openMax);
    }
  }
};

// Every round compares zandrel with one textbook search, then drags one marker in each view and
// checks both panes after each drag, so a view that failed to pass on its change would show a
// stale answer.
TEST_F(CompareTest, EachViewShowsTheLibrarysAnswerWhicheverViewMovesTheMarkers) {
  const SearchChoice choices[] = {
      {SearchKind::kBreadthFirst},
      {SearchKind::kDijkstra},
      {SearchKind::kAStar, EstimateKind::kChebyshev, 1.0},
      {SearchKind::kAStar, EstimateKind::kOctile, 2.0},
      {SearchKind::kAStar, EstimateKind::kSquared, 1.0},
      {SearchKind::kGreedy, EstimateKind::kManhattan, 1.0},
  };
  // A fixed seed gives the same tiles on each run with the same standard library, so a failing
  // round can be repeated.
  std::mt19937 random(20260412);
  std::uniform_int_distribution<int> column(0, kMapColumns - 1);
  std::uniform_int_distribution<int> row(0, kMapRows - 1);
  // Twelve rounds, two for each of the six choices: rounds 1 and 7 both take index 1, Dijkstra.
  for (std::size_t round = 0; round < std::size(choices) * 2; ++round) {
    const SearchChoice& choice = choices[round % std::size(choices)];
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << DescribeSearch(choice));
    // Even rounds take the bundled map, odd ones random walls. The first argument grows with the
    // round, from 23 in round 1 to 53 in round 11, and the round number is the second.
    UseMap(round % 2 == 0 ? BundledMap() : RandomWalls(20 + static_cast<int>(round) * 3, static_cast<unsigned>(round)));
    Compare(choice);
    PlaceMarkers({0, 0}, {39, 29});
    // Draws tiles until one is floor and not under the marker named by `other`, so the two markers
    // don't end on one tile after a drag. It doesn't return if the map has no such tile.
    const auto floorTile = [&](Marker other) {
      for (;;) {
        // Braces fix the order of the two draws, column first. As plain function arguments they
        // could be drawn in either order, and the seed would no longer settle the tile.
        const MapTile tile{column(random), row(random)};
        if (IsFloor(m_pWindow->Document()->Value(tile)) &&
            tile != TileAtPixel(m_pWindow->Document()->MarkerAt(other))) {
          return tile;
        }
      }
    };
    // The markers go where floor is, by a drag in one view and then the other.
    PlaceMarkers(floorTile(Marker::kDestination), floorTile(Marker::kStart));
    // The target is drawn against the start's present place, and the next drag's against the
    // destination's new one. Drawing both in advance would lose that.
    DragMarker(Marker::kDestination, floorTile(Marker::kStart));
    ExpectTheLibrarysAnswers();
    DragMarker(Marker::kStart, floorTile(Marker::kDestination), Second()->View());
    ExpectTheLibrarysAnswers();
  }
}

// Steps the shared cursor through the whole comparison, one key press per expansion, and checks
// both replays at every stop.
TEST_F(CompareTest, TheReplaysGoInStepByExpansionsAndListTheFrontierInTheSearchsOrder) {
  UseMap(BundledMap());
  // A* with octile priorities, whose ties and fractions a rounded f would misorder.
  Compare({SearchKind::kAStar, EstimateKind::kOctile, 1.0});
  PlaceMarkers({16, 8}, {4, 24});
  Settle();
  CReplayCursor& cursor = *m_pWindow->Cursor();
  const CReplayModel& first = *m_pWindow->Pane()->Replay();
  const CReplayModel& second = *Second()->Replay();
  // The counts must differ, or the loop below would never reach the case where one replay has
  // ended and the other goes on.
  ASSERT_TRUE(cursor.InStep());
  ASSERT_NE(first.Expansions(), second.Expansions());
  // The longer search sets the length: 85 expansions beside 229 would give 229 positions.
  EXPECT_EQ(cursor.Length(), std::max(first.Expansions(), second.Expansions()));
  EXPECT_TRUE(cursor.AtEnd());
  QTest::keyClick(m_pWindow->View(), Qt::Key_Home);
  EXPECT_EQ(first.Position(), 0);
  EXPECT_EQ(second.Position(), 0);
  for (int k = 1; k <= cursor.Length(); ++k) {
    QTest::keyClick(m_pWindow->View(), Qt::Key_Right);
    ASSERT_EQ(cursor.Position(), k);
    for (const CReplayModel* replay : {&first, &second}) {
      SCOPED_TRACE(testing::Message() << DescribeSearch(replay->Choice()) << ", " << k << " expansions");
      // A replay that has run out stays at its end. With 85 expansions in all, it still shows 85
      // when the cursor stands at 90.
      EXPECT_EQ(replay->State().Counts().expanded, std::min(k, replay->Expansions()));
      // Just before its next expansion, whose node is OPEN's first.
      if (replay->AtEnd()) continue;
      // The position is the index of the first event not yet applied. At the end there is no such
      // event, which is why finished replays are skipped above.
      const TraceEvent& next = replay->Events()[static_cast<std::size_t>(replay->Position())];
      EXPECT_EQ(next.step, SearchStep::kExpanded);
      // Stops the test here if OPEN is empty, since front() on an empty list is undefined.
      ASSERT_FALSE(replay->State().Open().empty());
      EXPECT_EQ(replay->State().Open().front(), next.cell);
    }
  }
  EXPECT_TRUE(first.AtEnd());
  EXPECT_TRUE(second.AtEnd());
  // Out of compare mode the replay steps one search's steps again.
  m_pWindow->SearchCommands()->SetComparing(false);
  EXPECT_FALSE(cursor.InStep());
  // The unit changes with the mode: expansions while in step, the first replay's own steps when
  // alone.
  EXPECT_EQ(cursor.Length(), first.Length());
}

TEST_F(CompareTest, TheFiguresStandSideBySideWithTheirDifferencesMarked) {
  UseMap(BundledMap());
  Compare({SearchKind::kBreadthFirst});
  // The README's request: zandrel's path has 42 steps where 16 would do.
  PlaceMarkers({16, 8}, {4, 24});
  Settle();
  const CFiguresPanel& mine = *m_pWindow->Figures();
  const CFiguresPanel& theirs = *Second()->Figures();
  EXPECT_TRUE(theirs.isVisible());
  // The panels have different parents, so both origins are mapped to the window before they are
  // compared: the same height, and the first to the left.
  EXPECT_EQ(mine.mapTo(m_pWindow.get(), QPoint()).y(), theirs.mapTo(m_pWindow.get(), QPoint()).y());
  EXPECT_LT(mine.mapTo(m_pWindow.get(), QPoint()).x(), theirs.mapTo(m_pWindow.get(), QPoint()).x());
  // Path steps, shortest, expanded, inserted, improvements, propagation,
  // longest OPEN; and the costs, which unit steps do not tell.
  const QString none = QStringLiteral("\u2013");
  const std::vector<QString> zandrel{"42", "16", "85", "145", "31", "32", "61", none, none};
  const std::vector<QString> bfs{"16", "16", "229", "263", "0", "0", "36", none, none};
  // True exactly where the two lists above differ: 42 against 16 is marked, 16 against 16 is not,
  // and neither are two dashes. Both panels carry the same marks.
  const std::vector<bool> marks{true, false, true, true, true, true, true, false, false};
  EXPECT_EQ(mine.ComparedFigures(), zandrel);
  EXPECT_EQ(theirs.ComparedFigures(), bfs);
  EXPECT_EQ(mine.MarkedFigures(), marks);
  EXPECT_EQ(theirs.MarkedFigures(), marks);
  // Drops the tooltip's first line; what is left must name the other search and its figure.
  EXPECT_EQ(mine.findChild<QLabel*>(QStringLiteral("pathSteps"))->toolTip().section('\n', 1), QStringLiteral("bfs: 16"));
  m_pWindow->SearchCommands()->SetComparing(false);
  EXPECT_FALSE(theirs.isVisible());
  EXPECT_EQ(mine.MarkedFigures(), std::vector<bool>(marks.size(), false));
}

// Search > Compare With asks for the second search and shows it beside the
// first: compare mode on, whatever it was; a cancelled question changes
// nothing. Choose Search asks for the first.
TEST_F(CompareTest, TheSearchDialogsChooseTheSearchesAndCompareWithComparesAtOnce) {
  // Queues the reply before the action is triggered, because the dialog is modal and the trigger
  // doesn't return until it is closed. The timer then fires inside the dialog's own event loop.
  // The values are captured by copy, since the caller's choice may be a temporary that is gone by
  // then.
  const auto answer = [](const SearchChoice& choice, bool accept) {
    QTimer::singleShot(0, [choice, accept] {
      auto* dialog = qobject_cast<CSearchChoiceDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr) << "no search dialog";
      // Set even when the dialog is about to be rejected, so the cancelled case proves that an
      // edited choice is dropped.
      dialog->SetChoice(choice);
      if (accept) {
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
  };
  UseMap(BundledMap());
  PlaceMarkers({16, 8}, {4, 24});
  QAction* compareWith = m_pWindow->findChild<QAction*>(QStringLiteral("compareWith"));
  ASSERT_NE(compareWith, nullptr);
  ASSERT_FALSE(m_pWindow->SearchCommands()->IsComparing());
  // A copy, not a reference, so that it still holds the old choice after the dialog has closed.
  const SearchChoice before = Second()->Search()->Choice();
  answer({SearchKind::kDijkstra}, false);
  compareWith->trigger();
  EXPECT_FALSE(m_pWindow->SearchCommands()->IsComparing()) << "cancelled";
  EXPECT_EQ(Second()->Search()->Choice(), before);

  const SearchChoice greedy{SearchKind::kGreedy, EstimateKind::kOctile, 1.0};
  answer(greedy, true);
  compareWith->trigger();
  Settle();
  // The mode has to agree in three places: the commands' state, the checked menu action and the
  // second view on screen.
  EXPECT_TRUE(m_pWindow->SearchCommands()->IsComparing());
  EXPECT_TRUE(m_pWindow->findChild<QAction*>(QStringLiteral("compare"))->isChecked());
  EXPECT_TRUE(Second()->View()->isVisible());
  EXPECT_EQ(Second()->Search()->Choice(), greedy);
  ExpectTheLibrarysAnswers();

  const SearchChoice bfs{SearchKind::kBreadthFirst};
  answer(bfs, true);
  m_pWindow->findChild<QAction*>(QStringLiteral("chooseSearch"))->trigger();
  Settle();
  // Only the first search may change here; the second must still be greedy from the step before.
  EXPECT_EQ(m_pWindow->Search()->Choice(), bfs);
  EXPECT_EQ(Second()->Search()->Choice(), greedy);
  ExpectTheLibrarysAnswers();
}

TEST_F(CompareTest, TheChoiceOfSearchesOutlivesTheWindow) {
  const SearchChoice first{SearchKind::kGreedy, EstimateKind::kEuclidean, 1.0};
  const SearchChoice second{SearchKind::kAStar, EstimateKind::kOctile, 1.5};
  m_pWindow->SearchCommands()->SetFirstChoice(first);
  Compare(second);
  // The new window is built before the assignment destroys the old one, so the choices must be
  // stored by the time close() is done. Leaving that to the destructor would be too late.
  m_pWindow->close();
  m_pWindow = std::make_unique<CExplorerWindow>();
  m_pWindow->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
  EXPECT_EQ(m_pWindow->Search()->Choice(), first);
  EXPECT_EQ(Second()->Search()->Choice(), second);
  EXPECT_TRUE(m_pWindow->SearchCommands()->IsComparing());
  EXPECT_TRUE(Second()->View()->isVisible());
  EXPECT_TRUE(m_pWindow->findChild<QAction*>(QStringLiteral("compare"))->isChecked());

  // Leaving compare mode is kept too, and the second choice with it.
  m_pWindow->findChild<QAction*>(QStringLiteral("compare"))->trigger();
  m_pWindow->close();
  m_pWindow = std::make_unique<CExplorerWindow>();
  m_pWindow->show();
  EXPECT_FALSE(m_pWindow->SearchCommands()->IsComparing());
  EXPECT_FALSE(Second()->View()->isVisible());
  EXPECT_EQ(Second()->Search()->Choice(), second);

  // What the settings hold that no search is: the defaults.
  QSettings settings;
  settings.setValue(QStringLiteral("search/this/name"), QStringLiteral("dfs"));
  EXPECT_EQ(ReadSearchChoice(settings, QStringLiteral("search/this"), {}), SearchChoice{});
}

// Takes a copy of the map after each stroke, then undoes the strokes one at a time and expects the
// copies back in reverse order.
TEST_F(CompareTest, EachStrokeIsOneStepToUndoWhicheverViewPaintedIt) {
  UseMap({});
  PlaceMarkers({0, 0}, {39, 29});
  Compare({SearchKind::kBreadthFirst});
  const MapTiles blank = m_pWindow->Document()->Values();
  // A stroke in the first view, one in the second, one more in the first.
  Drag({5, 5}, {9, 5});
  const MapTiles afterFirst = m_pWindow->Document()->Values();
  Drag({5, 10}, {9, 10}, Qt::LeftButton, Second()->View());
  const MapTiles afterSecond = m_pWindow->Document()->Values();
  Drag({5, 15}, {9, 15});
  // Each stroke must have changed the map. Otherwise two copies would be equal, and the undo
  // checks below could pass without proving anything.
  ASSERT_NE(afterFirst, blank);
  ASSERT_NE(afterSecond, afterFirst) << "the second view's stroke painted nothing";
  QUndoStack* stack = m_pWindow->Document()->UndoStack();
  // The count covers the whole stack, so 3 also means that setting up the map and the markers left
  // no step there.
  EXPECT_EQ(stack->count(), 3);
  stack->undo();
  EXPECT_EQ(m_pWindow->Document()->Values(), afterSecond);
  stack->undo();
  EXPECT_EQ(m_pWindow->Document()->Values(), afterFirst) << "the two views' strokes went back as one";
  stack->undo();
  EXPECT_EQ(m_pWindow->Document()->Values(), blank);
}

TEST_F(CompareTest, TheStatusBarNamesTheTileUnderThePointerOverEitherView) {
  UseMap(BundledMap());
  PlaceMarkers({16, 8}, {4, 24});
  Compare({SearchKind::kBreadthFirst});
  // A tile that only breadth-first puts on its lists: the second view's
  // search is the one the text tells of there.
  std::optional<MapTile> only;
  // Both loop conditions test `only`, so the scan ends at the first match, going row by row.
  for (int row = 0; row < kMapRows && !only; ++row) {
    for (int column = 0; column < kMapColumns && !only; ++column) {
      const std::int32_t cell = CellOf({column, row});
      if (m_pWindow->Pane()->Replay()->State().Node(cell).list == NodeList::kNone &&
          Second()->Replay()->State().Node(cell).list == NodeList::kClosed) {
        only = MapTile{column, row};
      }
    }
  }
  // Checked before the value is read below, as an empty optional must not be dereferenced.
  ASSERT_TRUE(only.has_value());
  const QString place = QStringLiteral("(%1, %2) floor").arg(only->column).arg(only->row);
  QTest::mouseMove(Second()->View(), ViewPoint(*only));
  // Only the beginning is compared, because the g value depends on which tile was found. Over the
  // first view the text must equal the place exactly, as its search has no entry there.
  EXPECT_TRUE(m_pWindow->PointerText().startsWith(place + QStringLiteral(", CLOSED: g ")))
      << m_pWindow->PointerText().toStdString();
  QTest::mouseMove(m_pWindow->View(), ViewPoint(*only));
  EXPECT_EQ(m_pWindow->PointerText(), place);
}

TEST_F(CompareTest, BothSurveysColourByOneScaleTheLargerOne) {
  UseMap(BundledMap());
  PlaceMarkers({16, 8}, {4, 24});
  m_pWindow->findChild<QAction*>(QStringLiteral("survey"))->setChecked(true);
  // Breadth-first first: its paths are shortest, its own scale the least.
  m_pWindow->SearchCommands()->SetFirstChoice({SearchKind::kBreadthFirst});
  Settle();
  const CSurveyModel& first = *m_pWindow->Pane()->Survey();
  const CSurveyModel& second = *Second()->Survey();
  // A copy, because the model's scale changes once compare mode is on and the old one is needed at
  // the end.
  const HeatScale own = first.Scale();
  // Breadth-first paths are already shortest, so no tile has extra steps and the largest value is
  // 0.
  EXPECT_EQ(first.Largest(), 0);
  Compare({SearchKind::kZandrel});
  // Guards the checks below: with a small largest value the two scales might be the same, and
  // sharing one would prove nothing.
  ASSERT_GT(second.Largest(), 20) << "zandrel's paths from 16,8 are up to 26 steps longer";
  const HeatScale larger = HeatScaleFor(second.Largest());
  for (const CSurveyModel* survey : {&first, &second}) {
    EXPECT_EQ(survey->Scale().top, larger.top);
    EXPECT_EQ(survey->Scale().step, larger.step);
  }
  // Alone again, the survey has its own scale back.
  m_pWindow->SearchCommands()->SetComparing(false);
  Settle();
  EXPECT_EQ(first.Scale().top, own.top);
}

TEST_F(CompareTest, EachSearchsFiguresAndOpenStandBeneathItsMap) {
  constexpr int kRowsShown = 8;
  UseMap(BundledMap());
  m_pWindow->findChild<QAction*>(QStringLiteral("survey"))->setChecked(true);
  m_pWindow->findChild<QAction*>(QStringLiteral("fit"))->setChecked(true);
  m_pWindow->resize(1600, 1000);
  auto* figuresDock = m_pWindow->findChild<QDockWidget*>(QStringLiteral("figuresDock"));
  auto* replayDock = m_pWindow->findChild<QDockWidget*>(QStringLiteral("replayDock"));
  // A panel the user closed stays closed once compare mode is left.
  replayDock->close();
  Compare({SearchKind::kAStar, EstimateKind::kOctile, 2.0});
  // Window coordinates, so that widgets with different parents can be compared.
  const auto top = [&](const QWidget* widget) { return widget->mapTo(m_pWindow.get(), QPoint()).y(); };
  const auto left = [&](const QWidget* widget) { return widget->mapTo(m_pWindow.get(), QPoint()).x(); };
  // Once the columns are arranged, after the events that show them.
  QTRY_VERIFY_WITH_TIMEOUT(m_pWindow->ReplayPanel()->OpenTable()->viewport()->height() >=
                               kRowsShown * m_pWindow->ReplayPanel()->OpenTable()->rowHeight(0),
                           10000);
  for (CSearchPane* pane : {m_pWindow->Pane(), Second()}) {
    SCOPED_TRACE(DescribeSearch(pane->Search()->Choice()));
    const QWidget* map = pane->MapArea();
    // The two panels are of different classes; the casts give the list one pointer type.
    for (const QWidget* panel : {static_cast<const QWidget*>(pane->Figures()), static_cast<const QWidget*>(pane->ReplayPanel())}) {
      EXPECT_TRUE(panel->isVisible());
      EXPECT_GE(top(panel), top(map) + map->height()) << "not beneath the map";
      EXPECT_GE(left(panel), left(map));
      EXPECT_LE(left(panel) + panel->width(), left(map) + map->width()) << "not beneath its own map";
    }
    EXPECT_GE(pane->ReplayPanel()->OpenTable()->viewport()->height(), kRowsShown * pane->ReplayPanel()->OpenTable()->rowHeight(0));
    EXPECT_FALSE(pane->ScrollArea()->horizontalScrollBar()->isVisible()) << "the map is fitted, yet scrolls";
    // Every figure shows whole, the last one too.
    const QWidget* last = pane->Figures()->findChild<QLabel*>(QStringLiteral("lastDrag"));
    ASSERT_NE(last, nullptr);
    // The visible region is clipped by the parent widgets, so it equals the full rectangle only
    // when no edge of the label is hidden.
    EXPECT_EQ(last->visibleRegion().boundingRect(), last->rect()) << "the last figure is cut off";
  }
  EXPECT_EQ(top(m_pWindow->Figures()), top(Second()->Figures())) << "the figures do not stand level";
  // Their panels are empty meanwhile, and gone.
  EXPECT_FALSE(figuresDock->isVisible());
  EXPECT_FALSE(replayDock->isVisible());
  // With its panel moved beneath the map, the dock has nothing to show, so its menu entry must not
  // be able to open it.
  EXPECT_FALSE(figuresDock->toggleViewAction()->isEnabled());
  // Alone again, each panel is back as it was.
  m_pWindow->SearchCommands()->SetComparing(false);
  Settle();
  EXPECT_TRUE(figuresDock->isVisible());
  EXPECT_FALSE(replayDock->isVisible());
  EXPECT_TRUE(m_pWindow->Figures()->isVisible());
  // Ancestry is checked besides visibility, because the closed replay dock must have its panel
  // back as well, though nothing of it can be seen.
  EXPECT_TRUE(figuresDock->isAncestorOf(m_pWindow->Figures()));
  EXPECT_TRUE(replayDock->isAncestorOf(m_pWindow->ReplayPanel()));
  EXPECT_TRUE(figuresDock->toggleViewAction()->isEnabled());
}

}  // namespace
}  // namespace explorer_test
