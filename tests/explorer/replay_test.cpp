// The replay against the observer's own events: every position shows OPEN,
// CLOSED and the costs as the events up to it leave them, and the end is
// the pathfinder's own lists.

#include <QAction>
#include <QSlider>
#include <QTest>
#include <map>
#include <set>

#include "explorer/open_list_model.h"
#include "explorer/replay_model.h"
#include "explorer/replay_panel.h"
#include "explorer/replay_player.h"
#include "explorer/search_model.h"
#include "explorer_fixture.h"
#include "pathfinder/search_observer.h"
#include "tests/support/maps/known_maps.h"
#include "tests/unit/node_list.h"

namespace explorer_test {
namespace {

// The events of one search, as plainly as they come.
struct Event {
  char kind;  // 'o'pened, 'e'xpanded, 'i'mproved on OPEN or CLOSED, 'p'ropagated
  std::int32_t tile, g, f;
};

class CEventLog : public CSearchObserver {
 public:
  void OnOpened(std::int32_t tile, std::int32_t, std::int32_t g, std::int32_t f) override {
    m_events.push_back({'o', tile, g, f});
  }
  void OnExpanded(std::int32_t tile) override { m_events.push_back({'e', tile, 0, 0}); }
  void OnImprovedOpen(std::int32_t tile, std::int32_t, std::int32_t g, std::int32_t f) override {
    m_events.push_back({'i', tile, g, f});
  }
  void OnImprovedClosed(std::int32_t tile, std::int32_t, std::int32_t g, std::int32_t f) override {
    m_events.push_back({'i', tile, g, f});
  }
  void OnPropagated(std::int32_t tile, std::int32_t, std::int32_t g, std::int32_t f) override {
    m_events.push_back({'p', tile, g, f});
  }
  void OnSearchEnded(bool) override {}
  std::vector<Event> m_events;
};

struct Row {
  QString cell;
  int g, f;
  friend bool operator==(const Row&, const Row&) = default;
};

QString CellText(std::int32_t tile) {
  const MapCell cell = MapCellOfGrid(tile);
  return QStringLiteral("%1, %2").arg(cell.column).arg(cell.row);
}

class ReplayTest : public ExplorerTest {
 protected:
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
  void Key(Qt::Key key) { QTest::keyClick(m_pWindow->View(), key); }
};

TEST_F(ReplayTest, EveryStepShowsWhatTheEventsSoFarLeave) {
  struct Case {
    const char* name;
    MapTiles values;
    MapCell start, destination;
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
    pathfinder.SetObserver(&log);
    const QPoint from = CentreOf(c.start), to = CentreOf(c.destination);
    const std::int32_t found = pathfinder.RequestPath(from.x(), from.y(), to.x(), to.y());
    const std::vector<Event>& events = log.m_events;
    ASSERT_EQ(Replay().Length(), static_cast<int>(events.size()));

    Key(Qt::Key_Home);
    ASSERT_EQ(Replay().Position(), 0);
    EXPECT_TRUE(OpenRows().empty());
    EXPECT_TRUE(m_pWindow->ReplayPanel()->StepText().startsWith(QStringLiteral("Before the first step")));

    std::map<std::int32_t, Row> latest;  // by cell: the costs the events left
    std::set<std::int32_t> closed;
    std::vector<std::vector<Row>> seen{OpenRows()};
    for (std::size_t k = 0; k < events.size(); ++k) {
      const Event& event = events[k];
      if (event.kind == 'e') {
        // The node taken is OPEN's first, as the replay showed it.
        ASSERT_FALSE(seen.back().empty()) << "step " << k;
        EXPECT_EQ(seen.back().front().cell, CellText(event.tile)) << "step " << k;
        closed.insert(event.tile);
      } else {
        latest[event.tile] = {CellText(event.tile), event.g, event.f};
      }
      Key(Qt::Key_Right);
      ASSERT_EQ(Replay().Position(), static_cast<int>(k + 1));
      EXPECT_TRUE(m_pWindow->ReplayPanel()->StepText().startsWith(
          QStringLiteral("Step %1 of %2:").arg(k + 1).arg(events.size())));
      const std::vector<Row> rows = OpenRows();
      std::size_t onOpen = 0;
      for (const auto& [tile, costs] : latest) onOpen += closed.contains(tile) ? 0 : 1;
      ASSERT_EQ(rows.size(), onOpen) << "step " << k;
      for (const Row& row : rows) {
        const auto at = std::find_if(latest.begin(), latest.end(), [&](const auto& entry) {
          return entry.second.cell == row.cell;
        });
        ASSERT_NE(at, latest.end()) << row.cell.toStdString();
        EXPECT_EQ(row, at->second) << "step " << k << " cell " << row.cell.toStdString();
      }
      for (std::int32_t tile = 0; tile < kGridColumns * kGridRows; ++tile) {
        const NodeList list = Replay().State().Node(tile).list;
        EXPECT_EQ(list == NodeList::kClosed, closed.contains(tile)) << "step " << k << " cell " << tile;
      }
      seen.push_back(rows);
    }

    // The end is the pathfinder's own lists, and the start's chain its path.
    std::vector<Row> open;
    for (const PathNode* node : ListNodes(pathfinder.OpenHead())) {
      open.push_back({CellText(node->cell), node->g, node->f});
    }
    EXPECT_EQ(OpenRows(), open);
    std::vector<std::int32_t> closedOrder;
    for (const PathNode* node : ListNodes(pathfinder.ClosedHead())) {
      closedOrder.insert(closedOrder.begin(), node->cell);
    }
    EXPECT_EQ(Replay().State().Closed(), closedOrder);
    if (found == 1) {
      EXPECT_EQ(Replay().State().ChainFrom(GridCellOf(c.start)).size(),
                m_pWindow->Search()->Outcome().Path().size());
    }

    // Back to the start, through the same states.
    for (std::size_t k = events.size(); k > 0; --k) {
      Key(Qt::Key_Left);
      ASSERT_EQ(Replay().Position(), static_cast<int>(k - 1));
      EXPECT_EQ(OpenRows(), seen[k - 1]) << "back at step " << k - 1;
    }
    Key(Qt::Key_End);
    EXPECT_TRUE(Replay().AtEnd());
  }
}

TEST_F(ReplayTest, PlayingRunsToTheEndAndSpaceStopsIt) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  auto* speed = m_pWindow->findChild<QSlider*>(QStringLiteral("speed"));
  ASSERT_NE(speed, nullptr);

  speed->setValue(speed->minimum());
  Key(Qt::Key_Space);  // at the end, play starts again from the start
  EXPECT_TRUE(m_pWindow->Player()->IsPlaying());
  EXPECT_LT(Replay().Position(), 5);
  Key(Qt::Key_Space);
  EXPECT_FALSE(m_pWindow->Player()->IsPlaying());
  const int paused = Replay().Position();
  QTest::qWait(100);
  EXPECT_EQ(Replay().Position(), paused);

  speed->setValue(speed->maximum());
  Key(Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Replay().AtEnd(); }, 10000));
  EXPECT_FALSE(m_pWindow->Player()->IsPlaying());
  const QAction* play = m_pWindow->findChild<QAction*>(QStringLiteral("play"));
  EXPECT_EQ(play->text(), QStringLiteral("&Play"));
}

TEST_F(ReplayTest, ANewSearchStopsTheReplayAtItsOwnEnd) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  Key(Qt::Key_Home);
  for (int i = 0; i < 10; ++i) Key(Qt::Key_Right);
  m_pWindow->Document()->SetMarker(Marker::kDestination, CentreOf(MapCell{20, 10}));
  EXPECT_TRUE(Replay().AtEnd());
  EXPECT_EQ(Replay().Length(), static_cast<int>(m_pWindow->Search()->Outcome().trace.Events().size()));
}

}  // namespace
}  // namespace explorer_test
