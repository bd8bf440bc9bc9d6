/*
 * Gives each test a fresh window over emptied settings and turns map cells into mouse events on
 * its view. A cell becomes its centre pixel on the map, then a point in the view at the current
 * zoom, and that point is pressed, moved to or released. SetUp has to succeed before the mouse
 * helpers run, since they all reach through the window it makes. The direct pathfinder answer and
 * the bundled map are obtained without the window, so a test can hold the window's results against
 * them. Message boxes are answered from a timer, because a modal box keeps the test's own code
 * waiting until it closes.
 */
#include "explorer_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

#include "explorer/view/map_view.h"
#include "explorer/model/path_search.h"
#include "tests/support/maps/bundled_map.h"

namespace explorer_test {
namespace {

constexpr int kBoxPollMilliseconds = 20;
constexpr QSize kTestWindowSize(1360, 800);

// Sees whether a request ran a search at all.
class CEndWatcher : public CSearchObserver {
 public:
  void OnOpened(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void OnExpanded(std::int32_t) override {}
  void OnImprovedOpen(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void OnImprovedClosed(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void OnPropagated(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  // The argument is ignored: a search that ended counts as run, whatever it reports.
  void OnSearchEnded(bool) override { m_bEnded = true; }
  bool m_bEnded = false;
};

}  // namespace

// A draw from 0 to 99 below `percent` makes a wall, so 0 gives none, 100 fills the map and 25
// takes the draws 0 to 24. A wall's value needs a second draw, so another percentage also shifts
// the draws of the cells after it. The standard leaves the distributions' algorithm open, so a
// seed repeats its map only with the same standard library.
MapTiles RandomWalls(int percent, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> hundred(0, 99);
  std::uniform_int_distribution<int> tile(1, kTileKinds - 1);
  MapTiles values{};
  for (std::int32_t& value : values) value = hundred(random) < percent ? tile(random) : kFloorTile;
  return values;
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  // The marker text keeps a file that cannot be opened apart from an empty one.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // ASSERT returns from the function, which must therefore be void. The file is closed on leaving,
  // so its bytes are complete for a reader once the call is over.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

MapTiles BundledMap() {
  const std::optional<MapTiles> values = test_map::BundledMap();
  // EXPECT and not ASSERT, since a function with a result cannot use ASSERT; the test goes on with
  // an empty map and is already marked failed.
  EXPECT_TRUE(values.has_value()) << test_map::BundledMapPath() << " is not whole";
  return values.value_or(MapTiles{});
}

DirectAnswer AskPathfinder(const MapTiles& values, QPoint start, QPoint destination) {
  CPathfinder pathfinder(values.data(), kWalkThreshold);
  CEndWatcher watcher;
  pathfinder.SetObserver(&watcher);
  // The observer has to be attached before this request. `searched` starts false and is filled in
  // from the watcher once the request has returned.
  DirectAnswer answer{pathfinder.RequestPath(start.x(), start.y(), destination.x(), destination.y()), false, {}};
  answer.searched = watcher.m_bEnded;
  ReadPathPoints(pathfinder, answer.path);
  return answer;
}

CBoxAnswerer::CBoxAnswerer(QMessageBox::StandardButton button) {
  // Make the answerer before the step that opens the box: that step blocks, and the polls then run
  // in the box's event loop.
  m_timer.setInterval(kBoxPollMilliseconds);
  QObject::connect(&m_timer, &QTimer::timeout, [this, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Another kind of modal dialog also gives null here, so polling simply goes on.
    if (box == nullptr) return;
    m_text = box->text();
    m_bAnswered = true;
    // Stopped before the click, which may open a further box; that one is not for this object to
    // answer.
    m_timer.stop();
    if (QAbstractButton* answer = box->button(button)) {
      answer->click();
    } else {
      ADD_FAILURE() << "the box has no such button: " << box->text().toStdString();
      // Closes the box all the same, or the test would hang in it after the failure.
      box->reject();
    }
  });
  m_timer.start();
}

void ExplorerTest::SetUp() {
  // Emptied before the window is made, so nothing a previous test stored, such as the next random
  // seed, carries over.
  QSettings().clear();
  m_pWindow = std::make_unique<CExplorerWindow>();
  // Room for the map at 1x beside the panels, larger than the offscreen
  // screen, to which a first start fits the window.
  m_pWindow->resize(kTestWindowSize);
  m_pWindow->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
  // Every test starts at 1x, with the whole map in the view's first pixels.
  m_pWindow->findChild<QAction*>(QStringLiteral("zoom1"))->trigger();
  Settle();
}

void ExplorerTest::TearDown() {
  // Whatever a test left unsaved goes without a question.
  m_pWindow->Document()->Reset({}, {});
  m_pWindow.reset();
  // Boxes a failed test left open.
  while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

void ExplorerTest::UseMap(const MapTiles& values) { m_pWindow->Document()->Reset(values, {}); }

void ExplorerTest::PlaceMarkers(MapTile start, MapTile destination) {
  m_pWindow->Document()->SetMarker(Marker::kStart, CentrePixel(start));
  m_pWindow->Document()->SetMarker(Marker::kDestination, CentrePixel(destination));
}

QPoint ExplorerTest::ViewPointOfPixel(QPoint mapPixel) const {
  const CMapView* view = m_pWindow->View();
  // Inside the zoomed map pixel, away from its edges.
  const int inside = static_cast<int>(view->Zoom() / 2);
  // Half the zoom, cut to a whole number: 0 at 1x, 1 at 2x.
  return view->ViewPointOf(mapPixel) + QPoint(inside, inside);
}

QPoint ExplorerTest::ViewPoint(MapTile cell) const { return ViewPointOfPixel(CentrePixel(cell)); }

void ExplorerTest::Click(MapTile cell, Qt::MouseButton button) {
  QTest::mouseClick(m_pWindow->View(), button, Qt::NoModifier, ViewPoint(cell));
}

void ExplorerTest::Drag(MapTile from, MapTile to, Qt::MouseButton button, CMapView* view) {
  // The points below come from the first pane, so another view must show the map at the same zoom
  // and position.
  if (view == nullptr) view = m_pWindow->View();
  QTest::mousePress(view, button, Qt::NoModifier, ViewPoint(from));
  // The longer of the two distances, so that neither coordinate skips a cell between moves. From
  // (0, 0) to (4, 2) there are 4 moves, through rows 1, 1, 2 and 2. With `from` equal to `to`
  // there are none, and the division is not reached.
  const int steps = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row));
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const MapTile on{static_cast<int>(std::lround(from.column + t * (to.column - from.column))),
                     static_cast<int>(std::lround(from.row + t * (to.row - from.row)))};
    QTest::mouseMove(view, ViewPoint(on));
  }
  QTest::mouseRelease(view, button, Qt::NoModifier, ViewPoint(to));
}

void ExplorerTest::DragMarker(Marker marker, MapTile to, CMapView* view) {
  Drag(TileAtPixel(m_pWindow->Document()->MarkerAt(marker)), to, Qt::LeftButton, view);
}

QString ExplorerTest::StatusText() const { return m_pWindow->statusBar()->currentMessage(); }

void ExplorerTest::Settle() {
  QCoreApplication::processEvents();
  // A second round delivers what the handlers of the first one posted.
  QCoreApplication::processEvents();
}

}  // namespace explorer_test
