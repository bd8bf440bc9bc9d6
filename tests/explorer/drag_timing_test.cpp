// A marker drag's frames, alone and in compare mode: each move of the
// pointer to another tile is one search per view, the models and panels
// that follow it, and the repaint of everything that changed. The test
// guards against a gross slowdown only; how a frame compares with a bare
// repaint of the view is a timed goal, measured by bench/explorer_bench,
// where a loaded machine cannot make a test flake.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

#include "explorer/commands/search_commands.h"
#include "explorer/search_pane.h"
#include "explorer_fixture.h"

namespace explorer_test {
namespace {

// Far above what a frame may take; a search or a paint gone wrong (a loop
// over far too many nodes, a picture rebuilt many times) shows far beyond it,
// even under the sanitizers.
constexpr std::int64_t kSlowFrameNanoseconds = 250'000'000;

void DrainEvents() {
  for (int i = 0; i < 2; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

class DragTimingTest : public ExplorerTest {};

TEST_F(DragTimingTest, NoFrameOfADragTakesAnywhereNearAQuarterSecond) {
  UseMap(BundledMap());
  struct Case {
    const char* name;
    bool compare;
    int zoom;
  };
  const Case cases[] = {{"alone at 1x", false, 1}, {"alone at 2x", false, 2}, {"compare mode at 1x", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_pWindow->SearchCommands()->SetComparing(c.compare);
    // Room for the whole map at the zoom: presses land only where the view shows.
    m_pWindow->resize(c.compare ? 2400 : 1960, 1200);
    m_pWindow->findChild<QAction*>(QStringLiteral("zoom%1").arg(c.zoom))->trigger();
    PlaceMarkers({10, 0}, {39, 29});
    Settle();
    CMapView* view = m_pWindow->View();
    // Across the map and back: along the bottom, up the middle, over to the left.
    std::vector<QPoint> path;
    for (int column = 38; column >= 0; --column) path.push_back(ViewPoint({column, 29}));
    for (int row = 28; row >= 0; --row) path.push_back(ViewPoint({20, row}));
    for (int step = 1; step < 20; ++step) path.push_back(ViewPoint({20 - step, step}));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, ViewPoint({39, 29}));
    QApplication::processEvents();
    std::int64_t longest = 0;
    for (const QPoint point : path) {
      QElapsedTimer timer;
      timer.start();
      QTest::mouseMove(view, point);
      DrainEvents();
      longest = std::max<std::int64_t>(longest, timer.nsecsElapsed());
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, path.back());
    QApplication::processEvents();
    EXPECT_EQ(m_pWindow->Document()->MarkerAt(Marker::kDestination), CentrePixel({1, 19}));
    EXPECT_FALSE(m_pWindow->Document()->IsModified()) << "the press painted instead of dragging";
    EXPECT_LT(longest, kSlowFrameNanoseconds);
    // Both views searched every tile of the drag.
    if (c.compare) {
      EXPECT_EQ(m_pWindow->SecondPane()->Search()->Outcome().answer.cells.destination, CellOf({1, 19}));
    }
  }
}

}  // namespace
}  // namespace explorer_test
