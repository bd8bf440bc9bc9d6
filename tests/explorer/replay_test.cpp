// The replay against the observer's own events: every position shows OPEN,
// CLOSED and the costs as the events up to it leave them, and the end is
// the pathfinder's own lists.

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "explorer/document/map_pixels.h"
#include "explorer/panels/open_list_model.h"
#include "explorer/model/replay_model.h"
#include "explorer/panels/replay_panel.h"
#include "explorer/model/replay_player.h"
#include "explorer/model/search_model.h"
#include "explorer/panels/step_text.h"
#include "explorer/commands/search_commands.h"
#include "explorer_fixture.h"
#include "pathfinder/search_observer.h"
#include "tests/searches/expected_estimates.h"
#include "tests/support/maps/known_maps.h"
#include "tests/unit/node_list.h"

namespace explorer_test {
namespace {

// The events of one search, as plainly as they come.
struct Event {
  // The test tells just 'e' apart from the rest: it moves a cell to CLOSED, while the other three
  // overwrite the cell's costs. So a better route to a node on OPEN and one to a node on CLOSED
  // can share 'i'.
  char kind;  // 'o'pened, 'e'xpanded, 'i'mproved on OPEN or CLOSED, 'p'ropagated
  // Both costs are 0 for 'e', whose callback brings none; the test does not read them there.
  std::int32_t cell, g, f;
};

// Keeps the callbacks in the order they come, so that the event at index k is the one that takes
// the replay from position k to k + 1. The second argument of the cost callbacks is dropped, as
// the rows compared here have no place for it.
class CEventLog : public CSearchObserver {
 public:
  void OnOpened(std::int32_t cell, std::int32_t, std::int32_t g, std::int32_t f) override {
    m_events.push_back({'o', cell, g, f});
  }
  void OnExpanded(std::int32_t cell) override { m_events.push_back({'e', cell, 0, 0}); }
  void OnImprovedOpen(std::int32_t cell, std::int32_t, std::int32_t g, std::int32_t f) override {
    m_events.push_back({'i', cell, g, f});
  }
  void OnImprovedClosed(std::int32_t cell, std::int32_t, std::int32_t g, std::int32_t f) override {
    m_events.push_back({'i', cell, g, f});
  }
  void OnPropagated(std::int32_t cell, std::int32_t, std::int32_t g, std::int32_t f) override {
    m_events.push_back({'p', cell, g, f});
  }
  // The end of the search adds no event; otherwise the log would be one longer than the replay it
  // is compared with.
  void OnSearchEnded(bool) override {}
  std::vector<Event> m_events;
};

// A row of OPEN as the table gives it. The cell is kept as text, so that rows read from the model
// and rows built from events compare with one ==.
struct Row {
  QString cell;
  int g, f;
  friend bool operator==(const Row&, const Row&) = default;
};

// Column first, then row: column 10 in row 0 gives "10, 0". It has to match what the model writes
// in its cell column, since rows are matched by this text.
QString CellText(std::int32_t cell) {
  const MapTile tile = TileOfCell(cell);
  return QStringLiteral("%1, %2").arg(tile.column).arg(tile.row);
}

class ReplayTest : public ExplorerTest {
 protected:
  // Reads the list through the panel's model rather than the replay's state, so a model that lags
  // behind the state fails too. Row 0 is the head of OPEN. The costs are read as whole numbers;
  // searches with fractional estimates are compared by their text instead, in TextbookRowsTest.
  [[nodiscard]] std::vector<Row> OpenRows() const {
    const COpenListModel& model = *m_pWindow->ReplayPanel()->OpenList();
    std::vector<Row> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
      rows.push_back({model.data(model.index(row, COpenListModel::kCell)).toString(),
                      model.data(model.index(row, COpenListModel::kG)).toInt(),
                      model.data(model.index(row, COpenListModel::kF)).toInt()});
    }
    return rows;
  }
  [[nodiscard]] CReplayModel& Replay() const { return *m_pWindow->Search()->Replay(); }
  // Keys go to the map view, so the tests that use them also cover the way from a key press to the
  // replay.
  void Key(Qt::Key key) { QTest::keyClick(m_pWindow->View(), key); }
};

// A second pathfinder, run here on the same tiles and markers, supplies the expected events. The
// test replays them into its own small model of OPEN and CLOSED, steps the window along with it,
// compares the two after each step, and then walks all the way back.
TEST_F(ReplayTest, EveryStepShowsWhatTheEventsSoFarLeave) {
  struct Case {
    const char* name;
    MapTiles values;
    MapTile start, destination;
  };
  const Case cases[] = {
      {"the bundled map", BundledMap(), {10, 0}, {39, 29}},
      {"shorter routes pushed down", test_map::ColumnFiveWall(), {0, 0}, {10, 0}},
      {"a walled-in start", test_map::WalledInCorner(), {0, 0}, {4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseMap(c.values);
    PlaceMarkers(c.start, c.destination);
    CPathfinder pathfinder(c.values.data(), kWalkThreshold);
    CEventLog log;
    // Set before the request, as the events come while the search runs.
    pathfinder.SetObserver(&log);
    // The pathfinder takes pixels, not tiles, so the request goes from tile centre to tile centre.
    const QPoint from = CentrePixel(c.start), to = CentrePixel(c.destination);
    const std::int32_t found = pathfinder.RequestPath(from.x(), from.y(), to.x(), to.y());
    const std::vector<Event>& events = log.m_events;
    // An assertion that stops the test, because the loops below pair positions with event indices
    // and mean nothing if the lengths differ.
    ASSERT_EQ(Replay().Length(), static_cast<int>(events.size()));

    Key(Qt::Key_Home);
    ASSERT_EQ(Replay().Position(), 0);
    EXPECT_TRUE(OpenRows().empty());
    EXPECT_TRUE(m_pWindow->ReplayPanel()->StepText().startsWith(QStringLiteral("Before the first step")));

    // Cells stay in here after they are expanded, since a node on CLOSED can still get new costs.
    // What is on OPEN is therefore this map less the closed set.
    std::map<std::int32_t, Row> latest;  // by cell: the costs the events left
    std::set<std::int32_t> closed;
    // seen[k] is OPEN as shown at position k, beginning with the empty list at position 0. On the
    // way forward its last entry is the list before the current event; on the way back it is what
    // the table must return to.
    std::vector<std::vector<Row>> seen{OpenRows()};
    for (std::size_t k = 0; k < events.size(); ++k) {
      const Event& event = events[k];
      if (event.kind == 'e') {
        // The node taken is OPEN's first, as the replay showed it.
        ASSERT_FALSE(seen.back().empty()) << "step " << k;
        EXPECT_EQ(seen.back().front().cell, CellText(event.cell)) << "step " << k;
        closed.insert(event.cell);
      } else {
        // Adds the cell when it is opened and replaces its costs when it is improved or
        // propagated.
        latest[event.cell] = {CellText(event.cell), event.g, event.f};
      }
      Key(Qt::Key_Right);
      ASSERT_EQ(Replay().Position(), static_cast<int>(k + 1));
      EXPECT_TRUE(m_pWindow->ReplayPanel()->StepText().startsWith(
          QStringLiteral("Step %1 of %2:").arg(k + 1).arg(events.size())));
      const std::vector<Row> rows = OpenRows();
      std::size_t onOpen = 0;
      // With five cells in the map and two of them closed, three rows are expected. The count
      // catches rows that are missing, which the loop over the shown rows cannot.
      for (const auto& [tile, costs] : latest) onOpen += closed.contains(tile) ? 0 : 1;
      ASSERT_EQ(rows.size(), onOpen) << "step " << k;
      for (const Row& row : rows) {
        // A row carries its cell as text, not as the number the map is keyed by, so the search
        // compares the text in the entries.
        const auto at = std::find_if(latest.begin(), latest.end(), [&](const auto& entry) {
          return entry.second.cell == row.cell;
        });
        ASSERT_NE(at, latest.end()) << row.cell.toStdString();
        // The cell already matches, so this compares g and f.
        EXPECT_EQ(row, at->second) << "step " << k << " cell " << row.cell.toStdString();
      }
      // Goes over the whole grid, so that a cell no event has touched is also checked not to be on
      // CLOSED.
      for (std::int32_t tile = 0; tile < kGridColumns * kGridRows; ++tile) {
        const NodeList list = Replay().State().Node(tile).list;
        EXPECT_EQ(list == NodeList::kClosed, closed.contains(tile)) << "step " << k << " cell " << tile;
      }
      seen.push_back(rows);
    }

    // The end is the pathfinder's own lists, and the start's chain its path.
    std::vector<Row> open;
    // The steps above checked the order of OPEN just at its first row. Here the vectors are
    // compared whole, so each row must stand where the pathfinder has it.
    for (const PathNode* node : ListNodes(pathfinder.OpenHead())) {
      open.push_back({CellText(node->tile), node->g, node->f});
    }
    EXPECT_EQ(OpenRows(), open);
    std::vector<std::int32_t> closedOrder;
    for (const PathNode* node : ListNodes(pathfinder.ClosedHead())) {
      // Inserting at the front turns the list round: nodes met as a, b, c end up as c, b, a, which
      // is the order the replay's state holds them in.
      closedOrder.insert(closedOrder.begin(), node->tile);
    }
    EXPECT_EQ(Replay().State().Closed(), closedOrder);
    // A chain is compared just where a path was found. The search runs from the destination, so
    // the chain is followed from the start; its length is compared, not its cells.
    if (found == 1) {
      EXPECT_EQ(Replay().State().ChainFrom(CellOf(c.start)).size(),
                m_pWindow->Search()->Outcome().Path().size());
    }

    // Back to the start, through the same states.
    for (std::size_t k = events.size(); k > 0; --k) {
      // With three events k runs 3, 2, 1, and the rows are compared with seen[2], seen[1] and
      // seen[0]. Stepping back has to restore the costs and the order of the rows as well as which
      // cells are listed.
      Key(Qt::Key_Left);
      ASSERT_EQ(Replay().Position(), static_cast<int>(k - 1));
      EXPECT_EQ(OpenRows(), seen[k - 1]) << "back at step " << k - 1;
    }
    // The walk back has left the replay at position 0, so this covers the whole length in one
    // jump.
    Key(Qt::Key_End);
    EXPECT_TRUE(Replay().AtEnd());
  }
}

TEST_F(ReplayTest, PlayingRunsToTheEndAndSpaceStopsIt) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  auto* speed = m_pWindow->findChild<QSlider*>(QStringLiteral("speed"));
  ASSERT_NE(speed, nullptr);

  // At the low end of the slider, so that the replay is still within its first few steps when the
  // position is read.
  speed->setValue(speed->minimum());
  Key(Qt::Key_Space);  // at the end, play starts again from the start
  EXPECT_TRUE(m_pWindow->Player()->IsPlaying());
  EXPECT_LT(Replay().Position(), 5);
  Key(Qt::Key_Space);
  EXPECT_FALSE(m_pWindow->Player()->IsPlaying());
  const int paused = Replay().Position();
  // Lets the event loop run for 100 ms, so that a timer left going after the pause would move the
  // position and fail the next check.
  QTest::qWait(100);
  EXPECT_EQ(Replay().Position(), paused);

  speed->setValue(speed->maximum());
  Key(Qt::Key_Space);
  // The ten seconds are a limit, not a pace: the wait ends as soon as the replay is at its end.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Replay().AtEnd(); }, 10000));
  EXPECT_FALSE(m_pWindow->Player()->IsPlaying());
  const QAction* play = m_pWindow->findChild<QAction*>(QStringLiteral("play"));
  // Reaching the end must also turn the action back to its stopped state, without a second press
  // of the key.
  EXPECT_EQ(play->text(), QStringLiteral("&Play"));
}

TEST_F(ReplayTest, ANewSearchStopsTheReplayAtItsOwnEnd) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  Key(Qt::Key_Home);
  // Ten steps in, the replay is well short of its end, so being at the end afterwards must come
  // from the new search.
  for (int i = 0; i < 10; ++i) Key(Qt::Key_Right);
  m_pWindow->Document()->SetMarker(Marker::kDestination, CentrePixel({20, 10}));
  EXPECT_TRUE(Replay().AtEnd());
  EXPECT_EQ(Replay().Length(), static_cast<int>(m_pWindow->Search()->Outcome().trace.Events().size()));
}

TEST_F(ReplayTest, OpenShowsWhenEachNodeWentOnAndWhichTieInF) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  const COpenListModel& model = *m_pWindow->ReplayPanel()->OpenList();
  const std::vector<TraceEvent>& events = Replay().Events();
  // Numbers start at 1 and are given at the first opening, so they stay with a cell whatever
  // happens to its costs later.
  std::map<std::int32_t, int> order;  // by cell: when it went on OPEN
  int ties = 0;
  for (std::size_t k = 0; k < events.size(); ++k) {
    // The right side of an assignment is evaluated before the left, so the size is taken before
    // the new cell is inserted: the first cell gets 0 + 1 = 1, the second 1 + 1 = 2.
    if (events[k].step == SearchStep::kOpened) order[events[k].cell] = static_cast<int>(order.size()) + 1;
    Replay().SetPosition(static_cast<int>(k + 1));
    const std::vector<std::int32_t>& open = Replay().State().Open();
    ASSERT_EQ(model.rowCount(), static_cast<int>(open.size()));
    for (int row = 0; row < model.rowCount(); ++row) {
      // Row r of the table must be entry r of the state's OPEN. The lookup throws for a cell that
      // was never opened.
      EXPECT_EQ(model.data(model.index(row, COpenListModel::kOrder)).toInt(), order.at(open[row])) << "step " << k;
      const int f = model.data(model.index(row, COpenListModel::kF)).toInt();
      // The row number is tested first, so that row -1 is not asked for. For f of 4, 4, 6 the
      // first two rows must carry a mark and the third none.
      const bool above = row > 0 && model.data(model.index(row - 1, COpenListModel::kF)).toInt() == f;
      const bool below = row + 1 < model.rowCount() && model.data(model.index(row + 1, COpenListModel::kF)).toInt() == f;
      const QString mark = model.data(model.index(row, COpenListModel::kTie)).toString();
      EXPECT_EQ(!mark.isEmpty(), above || below) << "step " << k << " row " << row;
      // Counts marked rows over all steps, so one pair that stays on OPEN counts again at each
      // position. It serves to show that ties occurred at all.
      if (above || below) ++ties;
      // Among equals put on OPEN as they are, the newest stands first.
      if (above && Replay().State().Node(open[row]).f == Replay().State().Node(open[row]).g + Replay().State().Node(open[row]).h &&
          !Replay().State().Node(open[row]).improved && !Replay().State().Node(open[row - 1]).improved) {
        // A higher number is newer: 12 may stand above 9 at the same f, not below it. Improved
        // nodes are left out of this check.
        EXPECT_LT(order.at(open[row]), order.at(open[row - 1])) << "step " << k << " row " << row;
      }
    }
  }
  EXPECT_GT(ties, 0) << "the bundled map's search has nodes of equal f";
}

TEST_F(ReplayTest, TheHeadersSayWhatGHAndFAreHere) {
  const COpenListModel& model = *m_pWindow->ReplayPanel()->OpenList();
  const auto tip = [&](int column) { return model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(); };
  EXPECT_TRUE(tip(COpenListModel::kG).contains(QStringLiteral("steps from the destination"))) << tip(COpenListModel::kG).toStdString();
  EXPECT_TRUE(tip(COpenListModel::kH).contains(QStringLiteral("squared distance in pixels"))) << tip(COpenListModel::kH).toStdString();
  EXPECT_TRUE(tip(COpenListModel::kH).contains(QStringLiteral("h dwarfs g"))) << tip(COpenListModel::kH).toStdString();
  EXPECT_TRUE(tip(COpenListModel::kF).contains(QStringLiteral("f = g + h"))) << tip(COpenListModel::kF).toStdString();
  EXPECT_TRUE(tip(COpenListModel::kOrder).contains(QStringLiteral("put on last stands first")));
}

TEST_F(ReplayTest, AHeadersTipIsAParagraphThatWrapsOnAnyScreen) {
  QTableView* table = m_pWindow->ReplayPanel()->OpenTable();
  QHeaderView* header = table->horizontalHeader();
  // A point two pixels inside the left edge of the h column and halfway down the header, so that
  // the h column's tip is the one asked for.
  const QPoint at(header->sectionViewportPosition(COpenListModel::kH) + 2, header->height() / 2);
  // Sent directly instead of hovering, which would depend on the pointer and on a delay. The event
  // carries the point twice: in the viewport's coordinates and in the screen's.
  QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
  QApplication::sendEvent(header->viewport(), &help);
  QWidget* tip = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Qt shows tips in a private top-level widget, so it can be found just by its class name.
    if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
  }
  ASSERT_NE(tip, nullptr) << "no tip shown";
  // Qt wraps a plain tip only where it is wider than the screen: on a wide
  // screen it is one line as wide as its text. A paragraph it wraps always.
  auto* label = qobject_cast<QLabel*>(tip);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(Qt::mightBeRichText(label->text())) << "a plain tip, one line on a screen wider than it";
  EXPECT_TRUE(label->wordWrap());
  // More than three lines high means that the text really was broken into lines, not merely
  // allowed to be.
  EXPECT_GT(tip->height(), 3 * tip->fontMetrics().height()) << "the tip is not wrapped";
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("h dwarfs g"))) << QToolTip::text().toStdString();
  // Tips are shared by the whole application; one left up could be found by a later look for a
  // visible tip.
  QToolTip::hideText();
}

// The priority each textbook search gives a node reached in g steps.
double PriorityOf(const SearchChoice& choice, std::int32_t g, double h) {
  // With g 4, h 10 and weight 2.5, A* gives 4 + 25 = 29, while greedy search gives 10 and leaves g
  // out.
  return choice.kind == SearchKind::kGreedy ? h : g + choice.weight * h;
}

// A figure as the panel writes it, and the value it stands for: whole, or
// to as many places as it shows.
void ExpectShows(const QString& text, double value, const std::string& what) {
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  // "12.50" has five characters and its point at index 2, which makes 5 - 2 - 1 = 2 places.
  // Without a point there are none, and the value must then be met exactly.
  const int places = point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
  if (places == 0) {
    EXPECT_EQ(text.toDouble(), value) << what << " shows " << text.toStdString() << " for " << value;
  } else {
    EXPECT_GE(places, 2) << what;
    // Half a unit of the last place shown: two places allow 0.005, so "3.14" passes for 3.1416 and
    // "3.15" does not. The last factor leaves a hair for floating-point error at the very edge.
    EXPECT_NEAR(text.toDouble(), value, 0.5 * std::pow(10.0, -places) * (1 + 1e-9)) << what << " shows "
                                                                                        << text.toStdString();
  }
}

// Textbook searches whose estimates are not whole numbers, or are not g
// plus the estimate, on the bundled map: `visit` sees every step of each.
class TextbookRowsTest : public ReplayTest {
 protected:
  // The estimates are measured to this tile and not to the destination, because the search runs
  // from the destination towards the start.
  static constexpr MapTile kStart{16, 8};

  // An assertion that fails in here, or in `visit`, leaves just that function; the calling test
  // goes on to its next line.
  template <typename Visit>
  void ForEveryStep(const Visit& visit) {
    UseMap(BundledMap());
    const SearchChoice choices[] = {
        {SearchKind::kGreedy, EstimateKind::kChebyshev},  {SearchKind::kGreedy, EstimateKind::kSquared},
        {SearchKind::kAStar, EstimateKind::kOctile, 1.0}, {SearchKind::kAStar, EstimateKind::kEuclidean, 1.0},
        {SearchKind::kAStar, EstimateKind::kOctile, 2.5}, {SearchKind::kGreedy, EstimateKind::kEuclidean},
    };
    for (const SearchChoice& choice : choices) {
      SCOPED_TRACE(DescribeSearch(choice));
      m_pWindow->SearchCommands()->SetFirstChoice(choice);
      PlaceMarkers(kStart, {4, 24});
      ASSERT_GT(Replay().Length(), 0);
      // Begins at 1 because a visitor may ask for the last step, and at position 0 none has been
      // taken.
      for (int position = 1; position <= Replay().Length(); ++position) {
        Replay().SetPosition(position);
        // Comes before the rows and the step text are read, as nothing in this loop hands control
        // back to the event loop.
        m_pWindow->ReplayPanel()->CatchUp();
        ASSERT_EQ(Model().rowCount(), static_cast<int>(Replay().State().Open().size()));
        SCOPED_TRACE(testing::Message() << "step " << position);
        visit(choice);
      }
    }
  }
  [[nodiscard]] const COpenListModel& Model() const { return *m_pWindow->ReplayPanel()->OpenList(); }
  // The text as written, not the number behind it: how a value is rounded for display is part of
  // what these tests check.
  [[nodiscard]] QString Text(int row, int column) const { return Model().data(Model().index(row, column)).toString(); }
  // Comes from the tests' own helper, so the panel's figures are not compared with themselves.
  [[nodiscard]] double Estimate(const SearchChoice& choice, std::int32_t cell) const {
    return search_test::ExpectedEstimate(choice.estimate, TileOfCell(cell), kStart);
  }
};

TEST_F(TextbookRowsTest, ShowTheEstimateTheSearchUsed) {
  ForEveryStep([&](const SearchChoice& choice) {
    const std::vector<std::int32_t>& open = Replay().State().Open();
    for (int row = 0; row < Model().rowCount(); ++row) {
      const std::int32_t cell = open[static_cast<std::size_t>(row)];
      const double h = Estimate(choice, cell);
      ExpectShows(Text(row, COpenListModel::kH), h, "row " + std::to_string(row) + " h");
      ExpectShows(Text(row, COpenListModel::kF), PriorityOf(choice, Replay().State().Node(cell).g, h),
                  "row " + std::to_string(row) + " f");
    }
    // The step in words gives the node's own estimate.
    const TraceEvent* step = Replay().LastStep();
    // Leaves the visitor for this step, not the test; the rows above have been checked by then.
    if (step->step != SearchStep::kOpened) return;
    const QString words = m_pWindow->ReplayPanel()->StepText();
    const qsizetype at = words.indexOf(QStringLiteral(", h "));
    ASSERT_GE(at, 0) << words.toStdString();
    // Skips the four characters of ", h " and reads up to the next comma, so that "..., h 12.50,
    // ..." gives "12.50".
    ExpectShows(words.mid(at + 4).section(QLatin1Char(','), 0, 0), Estimate(choice, step->cell),
                "the step's h: " + words.toStdString());
  });
}

TEST_F(TextbookRowsTest, BracketOnlyExactTiesAndTellDifferentFApart) {
  int nearTies = 0;  // neighbours whose f rounds alike but differs
  ForEveryStep([&](const SearchChoice& choice) {
    const std::vector<std::int32_t>& open = Replay().State().Open();
    // Works out f afresh in full precision. Comparing two of these with == is meant: rows that
    // merely look alike when rounded are not ties.
    const auto f = [&](int row) {
      const std::int32_t cell = open[static_cast<std::size_t>(row)];
      return PriorityOf(choice, Replay().State().Node(cell).g, Estimate(choice, cell));
    };
    for (int row = 1; row < Model().rowCount(); ++row) {
      SCOPED_TRACE(testing::Message() << "rows " << row - 1 << " and " << row);
      // Two neighbours are joined when the upper row begins or continues a bracket and the lower
      // row does not begin one of its own. Two brackets that touch, a last row followed by a
      // first, are thus not taken for one.
      const bool bracketed = Model().TieAt(row - 1) != COpenListModel::Tie::kNone &&
                             Model().TieAt(row - 1) != COpenListModel::Tie::kLast &&
                             Model().TieAt(row) != COpenListModel::Tie::kFirst;
      EXPECT_EQ(bracketed, f(row - 1) == f(row));
      // Equal text has to mean equal f in both directions, so the model must write enough places
      // to tell close neighbours apart.
      EXPECT_EQ(Text(row - 1, COpenListModel::kF) == Text(row, COpenListModel::kF), f(row - 1) == f(row))
          << Text(row - 1, COpenListModel::kF).toStdString() << " and " << Text(row, COpenListModel::kF).toStdString();
      // 10.2 and 10.4 count, as both round to 10 yet differ; 10.4 and 10.6 do not. Such pairs are
      // the ones that a comparison of rounded values would wrongly bracket.
      if (f(row - 1) != f(row) && std::lround(f(row - 1)) == std::lround(f(row))) ++nearTies;
    }
  });
  EXPECT_GT(nearTies, 0) << "no neighbours whose f rounds alike";
}

TEST_F(ReplayTest, TheButtonsAreEnabledWhereTheyCanMove) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  struct Case {
    const char* name;
    int position;  // -1: the end
    bool back, forward;
  };
  const Case cases[] = {{"at the start", 0, false, true}, {"part-way", 50, true, true}, {"at the end", -1, true, false}};
  const auto enabled = [&](const char* name) { return m_pWindow->findChild<QAction*>(QString::fromLatin1(name))->isEnabled(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Turns -1 into the length of the replay at hand, so that the table of cases need not know it.
    Replay().SetPosition(c.position < 0 ? Replay().Length() : c.position);
    EXPECT_EQ(enabled("stepBack"), c.back);
    EXPECT_EQ(enabled("toStart"), c.back);
    EXPECT_EQ(enabled("stepForward"), c.forward);
    EXPECT_EQ(enabled("toEnd"), c.forward);
    // Play stays enabled at the end as well, where it starts again from the beginning.
    EXPECT_TRUE(enabled("play"));
  }
  // A refused request has nothing to replay.
  PlaceMarkers({10, 0}, {10, 0});
  // Start and destination on the same tile leave a replay of length 0, where position 0 is both
  // the start and the end, so no button has anywhere to go.
  ASSERT_EQ(Replay().Length(), 0);
  for (const char* name : {"play", "stepBack", "toStart", "stepForward", "toEnd"}) EXPECT_FALSE(enabled(name)) << name;
}

TEST_F(ReplayTest, ANewSearchShowsTheHeadOfOpen) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  m_pWindow->resize(1000, 600);
  Settle();
  QScrollBar* bar = m_pWindow->ReplayPanel()->OpenTable()->verticalScrollBar();
  // If all of OPEN fitted, the bar would stand at 0 anyway and the last check would prove nothing.
  ASSERT_GT(bar->maximum(), 0) << "OPEN fits without scrolling";
  bar->setValue(bar->maximum());
  // One column to the left is enough to bring a new search, whose OPEN is still long.
  m_pWindow->Document()->SetMarker(Marker::kDestination, CentrePixel({38, 29}));
  Settle();
  EXPECT_EQ(bar->value(), 0);
}

// The pixels of a dotted ring's top, bottom, left and right that show its colour.
int RingPixels(const QImage& shown, QPointF centre, double radius, QRgb colour) {
  // Looks at four points of the ring with the eight pixels round each, 36 in all, since a dotted
  // line may have a gap at the exact point and rounding may miss it by one. The ring must lie at
  // least a pixel inside the image.
  int hits = 0;
  for (const QPointF direction : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)}) {
    const QPoint at = (centre + direction * radius).toPoint();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) hits += shown.pixel(at + QPoint(dx, dy)) == colour ? 1 : 0;
    }
  }
  return hits;
}

TEST_F(ReplayTest, AStepThatPushesARouteDownSaysSoAndMarksTheChildrenItLowers) {
  UseMap(test_map::ColumnFiveWall());
  PlaceMarkers({0, 0}, {10, 0});
  m_pWindow->findChild<QAction*>(QStringLiteral("zoom2"))->trigger();
  m_pWindow->resize(1960, 1200);
  Settle();
  const std::vector<TraceEvent>& events = Replay().Events();
  // The search stops one short of the last event, so that there is always an event after the one
  // found. That same iterator stands for "not found". The trace must not be empty.
  const auto push = std::find_if(events.begin(), events.end() - 1, [](const TraceEvent& e) { return e.step == SearchStep::kImprovedClosed; });
  ASSERT_NE(push, events.end() - 1) << "no shorter route to a node on CLOSED";
  std::vector<std::int32_t> children;
  // The lowered successors are the unbroken run of propagation steps right after the find; the
  // first step of another kind ends it.
  for (auto it = push + 1; it != events.end() && it->step == SearchStep::kPropagated; ++it) children.push_back(it->cell);
  ASSERT_FALSE(children.empty()) << "the shorter route lowers no successor";

  const QRgb magenta = qRgb(215, 0, 215);
  // The radius in pixels of the zoomed view. It and the colour have to agree with how the view
  // draws its rings, or no pixel will match.
  const double zoom = 2, radius = 0.42 * kTile * zoom;
  const auto ringsShown = [&] {
    const QImage shown = m_pWindow->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int marked = 0;
    // Counts successors, not pixels: one matching pixel is enough for a ring to count as shown.
    for (const std::int32_t child : children) marked += RingPixels(shown, ZoomedCentre(TileOfCell(child), zoom), radius, magenta) > 0 ? 1 : 0;
    return marked;
  };
  // The step that finds the route says how many successors it lowers, and names them.
  Replay().SetPosition(static_cast<int>(push - events.begin()) + 1);
  // Positions are one ahead of indices: were the route found by the event at index 7, position 8
  // would show it just found, 9 its first successor lowered, and 7 the state before it.
  Settle();
  const QString text = m_pWindow->ReplayPanel()->StepText();
  // The text is matched up to "successor", which fits one as well as several.
  EXPECT_TRUE(text.contains(QStringLiteral("pushed down and lowers the g of %1 successor").arg(children.size()))) << text.toStdString();
  for (const std::int32_t child : children) EXPECT_TRUE(text.contains(CellName(child))) << text.toStdString();
  EXPECT_EQ(ringsShown(), static_cast<int>(children.size()));
  // So does each step of the push-down.
  Replay().SetPosition(static_cast<int>(push - events.begin()) + 2);
  Settle();
  EXPECT_TRUE(m_pWindow->ReplayPanel()->StepText().contains(QStringLiteral("successor 1 of %1").arg(children.size())))
      << m_pWindow->ReplayPanel()->StepText().toStdString();
  EXPECT_EQ(ringsShown(), static_cast<int>(children.size()));
  // Before it, no ring.
  Replay().SetPosition(static_cast<int>(push - events.begin()));
  Settle();
  EXPECT_EQ(ringsShown(), 0);
}

TEST_F(ReplayTest, ThePathCanWaitForTheEndOfTheReplay) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  const std::vector<PathPoint> path = m_pWindow->Search()->Outcome().Path();
  ASSERT_GT(path.size(), 4u);
  // Black at most of its tile centres, the replay's marks over some; no tile
  // has black there.
  const auto pathShown = [&] {
    const QImage shown = m_pWindow->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int black = 0;
    // Leaves out the two ends of the path, where the markers stand. The path's points are used as
    // pixels of the view unchanged, which holds at a zoom of 1.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) black += shown.pixel(path[i].x, path[i].y) == qRgb(0, 0, 0) ? 1 : 0;
    // Either no centre is black or more than half are: of 40 points 21 pass and 20 fail. A path
    // drawn in part is thus reported rather than taken for shown.
    EXPECT_TRUE(black == 0 || 2 * black > static_cast<int>(path.size())) << black << " of " << path.size();
    return black > 0;
  };
  QAction* atEnd = m_pWindow->findChild<QAction*>(QStringLiteral("pathAtEnd"));
  for (const bool waits : {false, true}) {
    SCOPED_TRACE(waits ? "the path waits" : "the path shows throughout");
    atEnd->setChecked(waits);
    // Halfway, so that the replay is neither at its start nor at its end when the path is looked
    // for.
    Replay().SetPosition(Replay().Length() / 2);
    Settle();
    EXPECT_EQ(pathShown(), !waits);
    Replay().ToEnd();
    Settle();
    EXPECT_TRUE(pathShown());
  }
}

TEST_F(ReplayTest, TheZoomedViewFollowsTheNodeBeingExpanded) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  m_pWindow->findChild<QAction*>(QStringLiteral("zoom4"))->trigger();
  m_pWindow->resize(1000, 700);
  Settle();
  QScrollArea* scroll = m_pWindow->ScrollArea();
  CMapView* view = m_pWindow->View();
  Key(Qt::Key_Home);
  int checked = 0;
  // Jumps seven steps at a time, which samples the whole search without a redraw for each step.
  for (int position = 1; position < Replay().Length(); position += 7) {
    Replay().SetPosition(position);
    Settle();
    const std::int32_t expanding = Replay().State().Expanding();
    // A negative cell means that no node is being expanded at this position, so there is nothing
    // to keep in sight.
    if (expanding < 0) continue;
    // The centre is in the coordinates of the whole zoomed view; mapping it to the viewport takes
    // the scroll position into account.
    const QPoint centre = view->mapTo(scroll->viewport(), ZoomedCentre(TileOfCell(expanding), view->Zoom()).toPoint());
    EXPECT_TRUE(scroll->viewport()->rect().contains(centre)) << "step " << position << ": the node at " << CellName(expanding).toStdString() << " is out of sight";
    ++checked;
  }
  // Positions can be skipped above, so this makes sure that enough of them were really checked.
  EXPECT_GT(checked, 10);
  // Without any room to scroll, every node would be in sight and the test would pass whatever the
  // view did.
  EXPECT_GT(scroll->horizontalScrollBar()->maximum() + scroll->verticalScrollBar()->maximum(), 0) << "the whole map is in sight";
}

}  // namespace
}  // namespace explorer_test
