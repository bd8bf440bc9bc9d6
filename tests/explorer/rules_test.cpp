// The rules in the explorer: the search dialog takes them and fixes those
// of the searches that keep their own; they outlive the window; compare
// mode sets jump point search beside A* under its rules, showing what the
// library answers and the tiles it scanned; a bidirectional search lists
// both frontiers; tiles made passable show their cost in the palette, the
// legend and the status bar; and help has a page for each textbook search
// and rule.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QFormLayout>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <array>
#include <cstdlib>

#include "explorer/commands/search_choice_dialog.h"
#include "explorer/rules_options.h"
#include "explorer/commands/search_commands.h"
#include "explorer/model/replay_model.h"
#include "explorer/panels/figures_panel.h"
#include "explorer/panels/legend_panel.h"
#include "explorer/panels/open_list_model.h"
#include "explorer/panels/replay_panel.h"
#include "explorer/panels/tile_palette.h"
#include "explorer/panels/tile_swatch.h"
#include "explorer/search_pane.h"
#include "explorer_fixture.h"
#include "render/layer_style.h"
#include "searches/distance_tables.h"
#include "searches/search_query.h"
#include "tests/render/mark_tables.h"

namespace explorer_test {
namespace {

// The ford of the manual's example: the river's tiles passable at a price.
SearchRules FordRules() {
  SearchRules rules;
  // Default rules with three tiles priced: 2 at 2, 8 at 3, 9 at 4. Later expectations are worked
  // from these numbers, among them the legend's text, the tool tips of tiles 8 and 9 and the path
  // cost of 24, so a change here has to be carried through to them.
  static_cast<void>(ReadTileCosts("2=2,8=3,9=4", rules));
  return rules;
}

// What the library answers between two tiles' centres.
SearchAnswer AskLibrary(const MapTiles& values, const SearchChoice& choice, MapTile start, MapTile destination) {
  // Grid, tables and query are built in this order because each takes the ones before it. As
  // locals they are also destroyed in reverse, the query first, and the answer leaves by value.
  const CSearchGrid grid(values);
  CDistanceTables tables(grid);
  CSearchQuery query(grid, tables);
  // The query takes pixels, not tiles, so both ends are turned into the centre pixel of their
  // tile.
  const QPoint from = CentrePixel(start);
  const QPoint to = CentrePixel(destination);
  return query.Ask(choice, from.x(), from.y(), to.x(), to.y());
}

// Adds two helpers to the explorer's fixture, whose window, map and markers the tests drive. Tests
// that need no window, such as the dialog's and the swatch's, use plain TEST instead.
class RulesTest : public ExplorerTest {
 protected:
  // Gives both panes their searches before turning compare mode on, then settles once, so a test
  // can read either pane's answer as soon as this returns.
  void Compare(const SearchChoice& first, const SearchChoice& second) {
    m_pWindow->SearchCommands()->SetFirstChoice(first);
    m_pWindow->SearchCommands()->SetSecondChoice(second);
    m_pWindow->SearchCommands()->SetComparing(true);
    Settle();
  }
  // Reads a figure as the user sees it, by the object name of its label. The name must be that of
  // a label in the pane's figures panel, as the result of the lookup is used directly.
  [[nodiscard]] QString Figure(CSearchPane* pane, const char* name) const {
    return pane->Figures()->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
};

TEST(SearchChoiceDialog, TakesTheRulesAndShowsThoseThatAreFixed) {
  CSearchChoiceDialog dialog(QStringLiteral("Choose Search"));
  // Looks a control up as a plain QWidget, since the tests ask combo boxes and line edits alike
  // whether they are enabled.
  const auto field = [&](const char* name) { return dialog.findChild<QWidget*>(QString::fromLatin1(name)); };
  QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  auto* verdict = dialog.findChild<QLabel*>(QStringLiteral("verdict"));
  struct Case {
    const char* name;
    SearchChoice given;
    SearchChoice taken;  // what the dialog gives back
    bool rulesOpen;      // the rules may be changed
    const char* says;    // a part of the verdict
  };
  const SearchRules costs = FordRules();
  // Diagonals at root two and floor at 1 are the costs the octile distance itself assumes, so on
  // these rules the estimate cannot exceed the true cost.
  const SearchRules octile{MoveSet::kEight, CornerRule::kNoSqueeze, DiagonalCost::kSqrt2, {1}};
  // Under the ford's rules a diagonal onto floor costs 1, so three diagonals cost 3 while octile
  // estimates about 4.24: hence the warning in the first case. An empty choice as the one taken is
  // this program's search with its defaults, the costs it was given dropped.
  const Case cases[] = {
      {"astar under the ford", {SearchKind::kAStar, EstimateKind::kOctile, 1.0, costs},
       {SearchKind::kAStar, EstimateKind::kOctile, 1.0, costs}, true, "octile can overestimate under these rules"},
      {"astar with root-two diagonals", {SearchKind::kAStar, EstimateKind::kOctile, 1.0, octile},
       {SearchKind::kAStar, EstimateKind::kOctile, 1.0, octile}, true, "octile never overestimates"},
      {"zandrel keeps its own", {SearchKind::kZandrel, EstimateKind::kChebyshev, 1.0, costs}, {}, false,
       "its own rules"},
      {"jps takes its own", {SearchKind::kJumpPoint}, {SearchKind::kJumpPoint, {}, 1.0, JumpPointRules()}, false,
       "built for"},
      {"breadth-first minds steps", {SearchKind::kBreadthFirst, {}, 1.0, costs},
       {SearchKind::kBreadthFirst, {}, 1.0, costs}, true, "counts steps, not costs"},
  };
  // One dialog serves all the cases in turn, so this also checks that nothing sticks: the
  // breadth-first case must open the fields again after two searches that had them closed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog.SetChoice(c.given);
    EXPECT_EQ(dialog.Choice(), c.taken);
    EXPECT_EQ(field("moves")->isEnabled(), c.rulesOpen);
    EXPECT_EQ(field("tileCosts")->isEnabled(), c.rulesOpen);
    EXPECT_TRUE(verdict->text().contains(QString::fromLatin1(c.says))) << verdict->text().toStdString();
    // A warning in the verdict does not block the choice: a search whose estimate can overestimate
    // may still be taken.
    EXPECT_TRUE(ok->isEnabled());
  }
  // Corners and diagonals belong to eight moves; four moves leave them at
  // their defaults.
  dialog.SetChoice({SearchKind::kDijkstra, {}, 1.0, octile});
  auto* moves = dialog.findChild<QComboBox*>(QStringLiteral("moves"));
  // The entry is found by the move set stored as its data, not by its position, so the order of
  // the list may change. Setting the index in code counts as a change but not as a user's pick, so
  // the dialog has to follow changes of the index.
  moves->setCurrentIndex(moves->findData(static_cast<int>(MoveSet::kFour)));
  EXPECT_FALSE(field("corners")->isEnabled());
  EXPECT_FALSE(field("diagonal")->isEnabled());
  // The dialog was given no-squeeze corners and root-two diagonals just before, so cut corners and
  // diagonals at 1 show that the values were reset and not merely greyed out.
  EXPECT_EQ(dialog.Choice().rules, (SearchRules{MoveSet::kFour, CornerRule::kCut, DiagonalCost::kOne, {1}}));
  // Costs that do not read are said why, and cannot be taken.
  auto* costsField = dialog.findChild<QLineEdit*>(QStringLiteral("tileCosts"));
  // In turn: a price for tile 0, whose cost of 1 is the floor's; a cost of zero; one above the
  // range; one that is not a number; and a tile with no cost at all.
  for (const char* bad : {"0=2", "3=0", "3=1001", "3=two", "3"}) {
    SCOPED_TRACE(bad);
    costsField->setText(QString::fromLatin1(bad));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(verdict->text().startsWith(QStringLiteral("Tile costs: "))) << verdict->text().toStdString();
  }
  // After five refusals a text that reads must bring OK back, and its cost must land at the tile's
  // own index: tile 3 at 7.
  costsField->setText(QStringLiteral("3=7"));
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(dialog.Choice().rules.tileCosts[3], 7);
}

// The command line's rules go to each named search that takes them: jump
// point search takes its own, this program's search none.
TEST(ExplorerRulesOptions, GoToTheNamedSearchesThatTakeThem) {
  // An empty optional means the command line did not name that search, so there is no choice to
  // hand over for it.
  struct Case {
    QStringList arguments;
    std::optional<SearchChoice> first, second;
  };
  const SearchRules noCut{MoveSet::kEight, CornerRule::kNoCut, DiagonalCost::kSqrt2, {1}};
  SearchRules ford = FordRules();
  // The third case shows the split: the same costs reach dijkstra but leave zandrel at its plain
  // default. The second and fourth name one search alone, and the other side must stay empty
  // rather than become a default choice.
  const Case cases[] = {
      {{"--compare", "jps", "--search", "astar", "--estimate", "octile", "--corners", "no-cut", "--diagonal", "sqrt2"},
       SearchChoice{SearchKind::kAStar, EstimateKind::kOctile, 1.0, noCut},
       SearchChoice{SearchKind::kJumpPoint, {}, 1.0, JumpPointRules()}},
      {{"--compare", "jps"}, std::nullopt, SearchChoice{SearchKind::kJumpPoint, {}, 1.0, JumpPointRules()}},
      {{"--compare", "dijkstra", "--search", "zandrel", "--cost", "2=2,8=3,9=4"}, SearchChoice{},
       SearchChoice{SearchKind::kDijkstra, {}, 1.0, ford}},
      {{"--search", "bfs", "--moves", "4"}, SearchChoice{SearchKind::kBreadthFirst, {}, 1.0,
                                                         {MoveSet::kFour, CornerRule::kCut, DiagonalCost::kOne, {1}}},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    QCommandLineParser parser;
    // Both sets of options have to be described before parsing, as the parser reports an option it
    // does not know as a failure.
    DescribeSearchOptions(parser);
    DescribeRulesOptions(parser);
    // The parser takes the first entry of the list for the program's name, so one is put before
    // the arguments. Unlike process(), parse() returns false on an error instead of ending the
    // program.
    ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("zandrel-explorer")} + c.arguments));
    SearchOptions options;
    // The searches are read first, because the rules are then applied to the choices they left in
    // the options. Both readers return the error's text, so an empty string means success.
    ASSERT_EQ(ReadSearchOptions(parser, options), QString());
    ASSERT_EQ(ReadRulesOptions(parser, options), QString());
    EXPECT_EQ(options.first, c.first);
    EXPECT_EQ(options.second, c.second);
  }
}

// Closes one window and opens another to see that both choices come back whole, kind, estimate and
// rules. The second half reads stored choices directly, to cover settings that do not fit the
// search they name.
TEST_F(RulesTest, TheRulesOutliveTheWindow) {
  const SearchChoice first{SearchKind::kBidirectionalAStar, EstimateKind::kOctile, 1.0,
                           {MoveSet::kEight, CornerRule::kNoCut, DiagonalCost::kSqrt2, {1}}};
  const SearchChoice second{SearchKind::kDijkstra, {}, 1.0, FordRules()};
  Compare(first, second);
  m_pWindow->close();
  // The new window is built before the assignment destroys the old one. What its constructor reads
  // must therefore have been saved by the time close() returned; saving in the destructor would
  // come too late for it.
  m_pWindow = std::make_unique<CExplorerWindow>();
  m_pWindow->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
  EXPECT_EQ(m_pWindow->Search()->Choice(), first);
  EXPECT_EQ(m_pWindow->SecondPane()->Search()->Choice(), second);
  // What the settings hold that the search cannot take: its own rules.
  QSettings settings;
  WriteSearchChoice(settings, QStringLiteral("search/test"), {SearchKind::kJumpPoint, {}, 1.0, FordRules()});
  EXPECT_EQ(ReadSearchChoice(settings, QStringLiteral("search/test"), {}).rules, JumpPointRules());
  // Only the name is replaced, so whatever rules were written for jump point search still lie
  // beside it. They must not leak into this program's search, which comes back as the plain
  // default.
  settings.setValue(QStringLiteral("search/test/name"), QStringLiteral("zandrel"));
  EXPECT_EQ(ReadSearchChoice(settings, QStringLiteral("search/test"), {}), SearchChoice{});
}

// The README's request under jump point search's rules: both panes show
// the library's answers, the same least cost, and jump point search the
// tiles it scanned without making them nodes.
TEST_F(RulesTest, CompareModeSetsJumpPointSearchBesideAStarUnderItsRules) {
  UseMap(BundledMap());
  PlaceMarkers({16, 8}, {4, 24});
  // A* is given jump point search's own rules, since the two least costs can be expected to agree
  // only when both searches walk by the same rules.
  const SearchChoice astar{SearchKind::kAStar, EstimateKind::kOctile, 1.0, JumpPointRules()};
  const SearchChoice jps{SearchKind::kJumpPoint, {}, 1.0, JumpPointRules()};
  Compare(astar, jps);
  CSearchPane* panes[] = {m_pWindow->Pane(), m_pWindow->SecondPane()};
  for (CSearchPane* pane : panes) {
    // The choice is read back from the pane and not taken from the constants above, so the library
    // is asked exactly what the pane is set to.
    const SearchChoice& choice = pane->Search()->Choice();
    SCOPED_TRACE(DescribeSearch(choice));
    const SearchAnswer library = AskLibrary(m_pWindow->Document()->Values(), choice, {16, 8}, {4, 24});
    const SearchAnswer& shown = pane->Search()->Outcome().answer;
    EXPECT_EQ(shown.path, library.path);
    EXPECT_EQ(shown.cost, library.cost);
    EXPECT_EQ(shown.counts.expanded, library.counts.expanded);
    // Asserted, not just expected, because the next line dereferences the optional.
    ASSERT_TRUE(library.leastCost.has_value());
    EXPECT_EQ(library.cost, *library.leastCost);
    // Twelve straight steps and eight diagonals: 12 + 8 × 1.4142 = 23.3137, shown to two places.
    // The markers are 12 columns and 16 rows apart, and 12 + 2 × 8 = 28 = 12 + 16, so the path
    // never turns back. On open floor it would be 20.97, with twelve diagonals and four straight
    // steps.
    EXPECT_EQ(Figure(pane, "pathCost"), QStringLiteral("23.31"));
    EXPECT_EQ(Figure(pane, "leastCost"), QStringLiteral("23.31"));
    EXPECT_TRUE(pane->Figures()->findChild<QLabel*>(QStringLiteral("pathCost"))->isVisible());
  }
  const CSearchState& state = panes[1]->Replay()->State();
  int scannedOnly = 0;
  // A scanned cell with no list was looked at on the way to a jump point but never became a node.
  // These are the tiles that the scanned tint is for.
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (state.Scanned(cell) && state.Node(cell).list == NodeList::kNone) ++scannedOnly;
  }
  EXPECT_GT(scannedOnly, 0) << "no tile scanned but not a node";
  EXPECT_LT(panes[1]->Search()->Outcome().answer.counts.expanded, panes[0]->Search()->Outcome().answer.counts.expanded)
      << "jump point search expands fewer nodes";
  // A floor tile scanned but no node, in the view at 1x: the scanned tint.
  m_pWindow->findChild<QAction*>(QStringLiteral("zoom1"))->trigger();
  Settle();
  // At 1x a tile covers kTile pixels a side, so its corner in the picture is its column and row
  // times kTile. The fixed format gives the pixel checks one layout to read, whatever the platform
  // grabs.
  const QImage shown = m_pWindow->SecondPane()->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int checked = 0;
  // Three tiles are enough to prove the tint, so the loop stops there.
  for (std::int32_t cell = 0; cell < kGridCells && checked < 3; ++cell) {
    const MapTile tile = TileOfCell(cell);
    // IsMapCell has to come before the document is asked for the tile, as the grid also has cells
    // that are no map tile. Walls are passed over because the expected colours are those of the
    // tint on floor.
    if (!state.Scanned(cell) || state.Node(cell).list != NodeList::kNone || !IsMapCell(cell) ||
        m_pWindow->Document()->Value(tile) != kFloorTile) {
      continue;
    }
    SCOPED_TRACE(testing::Message() << "tile " << tile.column << "," << tile.row);
    // CheckMark describes the first mismatch it has to report, and an empty text means that the
    // tile looks as expected.
    EXPECT_EQ(mark_tables::CheckMark(shown, QPoint(tile.column, tile.row) * kTile,
                                     mark_tables::Tinted(mark_tables::kScannedFloor, mark_tables::kScannedEdge)),
              "");
    ++checked;
  }
  // Without this the test would pass even if the loop found no tile to look at.
  EXPECT_GT(checked, 0) << "no floor tile scanned but not a node";
}

// Checks the open list's table against the replay's state: the rows of both sides together, the
// side that expands next on top, and the side's column shown for a two-ended search alone.
TEST_F(RulesTest, ABidirectionalSearchListsBothFrontiersTheOneThatTakesNextFirst) {
  UseMap(BundledMap());
  PlaceMarkers({16, 8}, {4, 24});
  m_pWindow->SearchCommands()->SetFirstChoice({SearchKind::kBidirectionalAStar, EstimateKind::kChebyshev});
  Settle();
  CReplayModel* replay = m_pWindow->Search()->Replay();
  replay->SetPosition(replay->PositionAfterExpansions(9));
  Settle();
  auto* table = m_pWindow->ReplayPanel()->findChild<QTableView*>(QStringLiteral("openTable"));
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->isColumnHidden(COpenListModel::kSide));
  const CSearchState& state = replay->State();
  // Side 1 is the start's and side 0 the destination's. The order expected below holds only while
  // side 1 is next, so another position in the replay would need the two swapped.
  ASSERT_EQ(state.NextSide(), 1) << "nine expansions: the start's side takes next";
  const QAbstractItemModel& rows = *table->model();
  ASSERT_EQ(rows.rowCount(), static_cast<int>(state.Open(0).size() + state.Open(1).size()));
  for (int row = 0; row < rows.rowCount(); ++row) {
    // With five open nodes on the start's side and seven on the destination's, rows 0 to 4 must
    // read start and rows 5 to 11 destination.
    const bool startsSide = row < static_cast<int>(state.Open(1).size());
    EXPECT_EQ(rows.data(rows.index(row, COpenListModel::kSide)).toString(),
              startsSide ? QStringLiteral("start") : QStringLiteral("destination"))
        << "row " << row;
  }
  // The same table is kept and looked at again, so the column has to be hidden when the search
  // changes, not just when the table is made.
  m_pWindow->SearchCommands()->SetFirstChoice({SearchKind::kAStar});
  Settle();
  EXPECT_TRUE(table->isColumnHidden(COpenListModel::kSide)) << "one frontier, one end";
}

// On the map each frontier of a two-ended search has its own tints, and a
// tile both reached shows both: every floor tile a side's lists hold, part
// way and at the end, as the replay's state says.
TEST_F(RulesTest, ABidirectionalSearchsFrontiersEachHaveTheirOwnTintsOnTheMap) {
  UseMap(BundledMap());
  PlaceMarkers({16, 8}, {4, 24});
  m_pWindow->SearchCommands()->SetFirstChoice({SearchKind::kBidirectionalBfs});
  m_pWindow->findChild<QAction*>(QStringLiteral("zoom1"))->trigger();
  Settle();
  CReplayModel* replay = m_pWindow->Search()->Replay();
  // Anything not closed counts as open here, so it may be asked only about a side that has the
  // tile on a list; the branches below see to that.
  const auto tintOf = [](NodeList list, QRgb closed, QRgb open) { return list == NodeList::kClosed ? closed : open; };
  using namespace mark_tables;
  // Looks at the map after 40 expansions and at the end; -1 stands for the end, whatever the
  // replay's length.
  for (const int expansions : {40, -1}) {
    SCOPED_TRACE(testing::Message() << "expansions " << expansions);
    replay->SetPosition(expansions < 0 ? replay->Length() : replay->PositionAfterExpansions(expansions));
    Settle();
    const CSearchState& state = replay->State();
    const QImage shown = m_pWindow->Pane()->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::array<int, 3> seen{};  // tiles of the destination's side alone, the start's alone, both
    for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
      const MapTile tile = TileOfCell(cell);
      const NodeList destinationSide = state.NodeOn(0, cell).list;
      const NodeList startSide = state.NodeOn(1, cell).list;
      // Tiles under an end's marker, or part way beside the step's marks,
      // which reach into the tiles around theirs, are passed over; the
      // pixels looked at lie clear of the path.
      const TraceEvent* last = replay->AtEnd() ? nullptr : replay->LastStep();
      // True for the marked tile and the eight around it. A negative cell means there is no such
      // mark, and nothing is beside it.
      const auto beside = [&](std::int32_t marked) {
        const MapTile at = TileOfCell(marked);
        return marked >= 0 && std::abs(at.column - tile.column) <= 1 && std::abs(at.row - tile.row) <= 1;
      };
      if (!IsMapCell(cell) || m_pWindow->Document()->Value(tile) != kFloorTile ||
          (destinationSide == NodeList::kNone && startSide == NodeList::kNone) || tile == MapTile{16, 8} ||
          tile == MapTile{4, 24} || (!replay->AtEnd() && beside(state.Expanding())) || (last != nullptr && beside(last->cell))) {
        continue;
      }
      SCOPED_TRACE(testing::Message() << "tile " << tile.column << "," << tile.row);
      // The lists of the two sides pick one of three looks: the destination's tints, the start's
      // tints, or a tile split between both. The counts kept alongside show afterwards that each
      // look really came up.
      MarkTable expected;
      if (startSide == NodeList::kNone) {
        expected = Tinted(tintOf(destinationSide, kClosedFloor, kOpenFloor),
                          tintOf(destinationSide, kClosedEdge, kOpenEdge));
        ++seen[0];
      } else if (destinationSide == NodeList::kNone) {
        expected = Tinted(tintOf(startSide, kStartSideClosedFloor, kStartSideOpenFloor),
                          tintOf(startSide, kStartSideClosedEdge, kStartSideOpenEdge));
        ++seen[1];
      } else {
        // A shared tile takes a floor tint from each side according to that side's own list, so
        // one half may be closed while the other is still open. Its edge is the destination
        // side's.
        expected = TintedInHalves(tintOf(destinationSide, kClosedFloor, kOpenFloor),
                                  tintOf(destinationSide, kClosedEdge, kOpenEdge),
                                  tintOf(startSide, kStartSideClosedFloor, kStartSideOpenFloor));
        ++seen[2];
      }
      const QPoint at = QPoint(tile.column, tile.row) * kTile;
      // Asserted so that the test stops at the first wrong tile; a wrong tint would otherwise be
      // reported for hundreds of them.
      ASSERT_EQ(CheckMark(shown, at, expected), "");
    }
    EXPECT_GT(seen[0], 0) << "no tile of the destination's side alone";
    EXPECT_GT(seen[1], 0) << "no tile of the start's side alone";
    // The two sides need not have met after 40 expansions, so shared tiles are required only at
    // the end.
    if (expansions < 0) {
      EXPECT_GT(seen[2], 0) << "the sides met on no tile";
    }
  }
}

// Follows one set of tile costs to the places that show them, first with the priced search alone
// and then with it as the second of two compared.
TEST_F(RulesTest, TilesMadePassableShowTheirCostInThePaletteTheLegendAndTheStatusBar) {
  UseMap(BundledMap());
  PlaceMarkers({12, 1}, {30, 1});
  auto* legend = m_pWindow->findChild<CLegendPanel*>();
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->TileCosts(), QString()) << "no search's rules make a tile passable";
  const SearchChoice ford{SearchKind::kDijkstra, {}, 1.0, FordRules()};
  m_pWindow->SearchCommands()->SetFirstChoice(ford);
  Settle();
  EXPECT_EQ(legend->TileCosts(), QStringLiteral("Passable under dijkstra's rules, a step onto each: 2 costs 2, 8 costs "
                                                "3, 9 costs 4; floor 1, the other walls blocked."));
  EXPECT_TRUE(m_pWindow->Palette()->TileAction(8)->toolTip().contains(QStringLiteral("passable at cost 3")));
  // Tile 1 has no cost in the ford's rules and stays a wall, so its tool tip must not mention
  // passing.
  EXPECT_FALSE(m_pWindow->Palette()->TileAction(1)->toolTip().contains(QStringLiteral("passable")));
  // The ford's path, as the library finds it: 18 steps at a cost of 24.
  EXPECT_EQ(m_pWindow->Search()->Outcome().answer.Steps(), 18);
  // The markers are 18 columns apart on one row, so no path has fewer than 18 steps. On floor they
  // would cost 18; the other 6 is what the river's tiles add, where a step onto tile 8, say, costs
  // 3 instead of 1.
  EXPECT_EQ(Figure(m_pWindow->Pane(), "pathCost"), QStringLiteral("24"));
  EXPECT_EQ(Figure(m_pWindow->Pane(), "leastCost"), QStringLiteral("24"));
  // The status bar names a passable tile's cost.
  QTest::mouseMove(m_pWindow->View(), ViewPoint({19, 0}));
  // The tile at (19, 0) is an 8, which the ford prices at 3. Only the start of the text is
  // compared, so more may follow it.
  EXPECT_TRUE(m_pWindow->PointerText().startsWith(QStringLiteral("(19, 0) tile 8, cost 3")))
      << m_pWindow->PointerText().toStdString();
  // Beside this program's search, which keeps to floor, the second's costs.
  m_pWindow->SearchCommands()->SetFirstChoice({});
  Compare({}, ford);
  // The first search has no costs of its own now, so the palette has to take them from the second
  // pane and name the search they belong to.
  EXPECT_TRUE(m_pWindow->Palette()->TileAction(9)->toolTip().contains(QStringLiteral("cost 4 a step under dijkstra")));
  EXPECT_EQ(Figure(m_pWindow->Pane(), "pathSteps"), QStringLiteral("48")) << "this program's search walks round";
}

// The tool tip of the path's steps says what a step costs under the rules
// the search walked by, never that every step costs 1 where it does not.
TEST_F(RulesTest, ThePathStepsToolTipSaysWhatAStepCostsUnderTheRules) {
  UseMap(BundledMap());
  PlaceMarkers({12, 1}, {30, 1});
  const SearchRules four{MoveSet::kFour, CornerRule::kCut, DiagonalCost::kOne, {1}};
  // Differs from the rules above in the diagonal's cost alone. Four moves never use it, so both
  // must give the same tool tip.
  const SearchRules fourAtRootTwo{MoveSet::kFour, CornerRule::kCut, DiagonalCost::kSqrt2, {1}};
  const SearchRules rootTwo{MoveSet::kEight, CornerRule::kNoSqueeze, DiagonalCost::kSqrt2, {1}};
  SearchRules fordAtRootTwo = FordRules();
  fordAtRootTwo.diagonal = DiagonalCost::kSqrt2;
  SearchRules fordOnFour = FordRules();
  fordOnFour.moves = MoveSet::kFour;
  const QString steps = QStringLiteral("Steps of the path this search found");
  struct Case {
    const char* name;
    SearchChoice choice;
    QString tip;
  };
  // Tile costs decide the wording before the moves do: the ford gives the same text on four moves
  // as on eight. With root-two diagonals the two multiply, so a diagonal onto tile 8 costs 3 ×
  // 1.4142, about 4.24.
  const Case cases[] = {
      {"this program's search", {}, steps + QStringLiteral("; each step, straight or diagonal, costs 1")},
      {"eight moves, every step 1", {SearchKind::kBreadthFirst},
       steps + QStringLiteral("; each step, straight or diagonal, costs 1")},
      {"four moves", {SearchKind::kBreadthFirst, EstimateKind::kChebyshev, 1.0, four},
       steps + QStringLiteral(", four moves with no diagonal; each step costs 1")},
      {"four moves, where a diagonal's cost never counts",
       {SearchKind::kDijkstra, EstimateKind::kChebyshev, 1.0, fourAtRootTwo},
       steps + QStringLiteral(", four moves with no diagonal; each step costs 1")},
      {"\u221a2 diagonals", {SearchKind::kDijkstra, EstimateKind::kChebyshev, 1.0, rootTwo},
       steps + QStringLiteral("; a straight step costs 1, a diagonal \u221a2, which Path cost adds up")},
      {"tile costs", {SearchKind::kDijkstra, EstimateKind::kChebyshev, 1.0, FordRules()},
       steps + QStringLiteral("; each step costs what the tile it enters costs (floor 1), which Path cost adds up")},
      {"tile costs on four moves", {SearchKind::kDijkstra, EstimateKind::kChebyshev, 1.0, fordOnFour},
       steps + QStringLiteral("; each step costs what the tile it enters costs (floor 1), which Path cost adds up")},
      {"tile costs and \u221a2 diagonals", {SearchKind::kDijkstra, EstimateKind::kChebyshev, 1.0, fordAtRootTwo},
       steps + QStringLiteral("; each step costs what the tile it enters costs (floor 1), a diagonal \u221a2 "
                              "times as much, which Path cost adds up")},
  };
  // Label and form are looked up once and used for all the cases, so the panel has to update the
  // same label when the search changes rather than make a new one.
  auto* value = m_pWindow->Pane()->Figures()->findChild<QLabel*>(QStringLiteral("pathSteps"));
  ASSERT_NE(value, nullptr);
  auto* form = m_pWindow->Pane()->Figures()->findChild<QFormLayout*>();
  ASSERT_NE(form, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_pWindow->SearchCommands()->SetFirstChoice(c.choice);
    Settle();
    EXPECT_EQ(value->toolTip(), c.tip);
    // The name beside the figure is a label of its own, which the form finds from the field;
    // hovering over either must give the same explanation.
    EXPECT_EQ(form->labelForField(value)->toolTip(), c.tip) << "the figure's name says the same";
  }
}

// A swatch's cost stands in its own box at the top left; its digit where
// it always was.
TEST(TileSwatch, APassableTilesCostStandsInItsOwnBox) {
  const QImage plain = TileSwatch(8);
  // The same tile with a cost of 3. Comparing it with the plain swatch shows which pixels the cost
  // changes and which it leaves alone.
  const QImage priced = TileSwatch(8, 3);
  struct Look {
    const char* name;
    QPoint pixel;
    QColor plainColour;
    QColor pricedColour;
  };
  const QColor cost = layer_style::kCostBox;
  // The pixels run from the top left, where the cost goes, to the bottom right, where the digit
  // stays. In the last row the pixel computed from the size and the fixed (16, 12) are the same
  // for a swatch 32 pixels a side: 32 / 2 = 16 and 32 / 2 - 4 = 12.
  const Look looks[] = {
      {"the cost box's corner", {0, 0}, QColor(plain.pixel(0, 0)), cost},
      {"inside the cost box, above its digit", {1, 1}, QColor(plain.pixel(1, 1)), cost},
      {"the digit box, kept", {plain.width() - 1, plain.height() - 1}, layer_style::kDigitBox,
       layer_style::kDigitBox},
      {"the tile beside both", {plain.width() / 2, plain.height() / 2 - 4}, QColor(plain.pixel(16, 12)),
       QColor(plain.pixel(16, 12))},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    EXPECT_EQ(QColor(priced.pixel(look.pixel)), look.pricedColour);
    EXPECT_EQ(QColor(plain.pixel(look.pixel)), look.plainColour);
  }
  // If the tile's own corner had the box's colour, the first look could not tell a drawn box from
  // a missing one.
  EXPECT_NE(QColor(plain.pixel(0, 0)), cost) << "the tile itself has no cost box's colour";
}

TEST_F(RulesTest, HelpHasAPageForEachTextbookSearchAndRule) {
  std::vector<std::pair<QString, QString>> pages;
  // Queued before the action is triggered, because the help page is modal and holds trigger()
  // until it closes. The timer fires inside the page's own event loop, where this code reads the
  // pages and then closes it.
  QTimer::singleShot(0, [&] {
    auto* page = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(page, nullptr) << "no page";
    auto* list = page->findChild<QListWidget*>(QStringLiteral("helpPages"));
    auto* browser = page->findChild<QTextBrowser*>();
    ASSERT_TRUE(list != nullptr && browser != nullptr);
    for (int row = 0; row < list->count(); ++row) {
      // Choosing a row makes the browser show that page at once, so its text is read after the row
      // is set.
      list->setCurrentRow(row);
      pages.emplace_back(list->item(row)->text(), browser->toPlainText());
    }
    // Closes the page, which lets the trigger() below return with the list of pages filled.
    page->reject();
  });
  m_pWindow->findChild<QAction*>(QStringLiteral("howItWorks"))->trigger();
  const char* const titles[] = {"This search (zandrel)",
                                "Breadth-first search (bfs)",
                                "Dijkstra's search (dijkstra)",
                                "A* (astar)",
                                "Greedy best-first search (greedy)",
                                "Bidirectional search",
                                "Jump point search (jps)",
                                "Rules: moves and corners",
                                "Rules: what a diagonal costs",
                                "Rules: tile costs",
                                "Estimates that never overestimate"};
  // Asserted first, since the loop uses one index for both lists and page 6 is read after it.
  ASSERT_EQ(pages.size(), std::size(titles));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(titles[i]);
    EXPECT_EQ(pages[i].first, QString::fromLatin1(titles[i]));
    EXPECT_TRUE(pages[i].second.contains(QStringLiteral("Look for:"))) << "what to look for in the replay";
  }
  // Index 6 is jump point search's page, as its title was checked in the loop; it must state the
  // corner rule that search is bound to.
  EXPECT_TRUE(pages[6].second.contains(QStringLiteral("no diagonal past a blocked tile")));
}

}  // namespace
}  // namespace explorer_test
