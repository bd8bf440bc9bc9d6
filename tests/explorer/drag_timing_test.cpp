// How long a search and its repaint take while a marker is dragged across
// the bundled map: each move of the pointer to another tile is one search
// and one paint of the view.

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <iostream>

#include "explorer/map_view.h"
#include "explorer/search_model.h"
#include "explorer_fixture.h"

namespace explorer_test {
namespace {

// Far above what a frame may take; a search or a paint gone wrong (a loop
// over far too many nodes, a picture rebuilt many times) shows far beyond it,
// even under the sanitizers.
constexpr std::int64_t kSlowFrameNanoseconds = 250'000'000;

class DragTimingTest : public ExplorerTest {};

TEST_F(DragTimingTest, ASearchAndItsRepaintStayFarBelowAFrame) {
  UseMap(BundledMap());
  for (const int zoom : {1, 4}) {
    SCOPED_TRACE(testing::Message() << zoom << "x");
    PlaceMarkers({10, 0}, {39, 29});
    m_pWindow->findChild<QAction*>(QStringLiteral("zoom%1").arg(zoom))->trigger();
    Settle();
    CMapView* view = m_pWindow->View();
    view->repaint();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, ViewPoint({39, 29}));
    // Across the map and back: along the bottom, up the middle, over to the left.
    std::vector<MapTile> cells;
    for (int column = 38; column >= 0; --column) cells.push_back({column, 29});
    for (int row = 28; row >= 0; --row) cells.push_back({20, row});
    for (int step = 1; step < 20; ++step) cells.push_back({20 - step, step});
    std::vector<std::int64_t> frames, paints;
    for (const MapTile cell : cells) {
      QElapsedTimer timer;
      timer.start();
      QTest::mouseMove(view, ViewPoint(cell));
      const std::int64_t moved = timer.nsecsElapsed();
      view->repaint();
      frames.push_back(timer.nsecsElapsed());
      paints.push_back(frames.back() - moved);
    }
    std::sort(paints.begin(), paints.end());
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, ViewPoint(cells.back()));
    EXPECT_EQ(m_pWindow->Document()->MarkerAt(Marker::kDestination), CentrePixel(cells.back()));

    std::sort(frames.begin(), frames.end());
    const std::int64_t median = frames[frames.size() / 2];
    const std::int64_t longest = frames.back();
    std::cout << "drag at " << zoom << "x: " << frames.size() << " moves, search + repaint median "
              << static_cast<double>(median) / 1e6 << " ms, longest " << static_cast<double>(longest) / 1e6
              << " ms, of which the repaint median " << static_cast<double>(paints[paints.size() / 2]) / 1e6
              << " ms\n";
    RecordProperty("longest_ns_" + std::to_string(zoom), std::to_string(longest));
    EXPECT_LT(longest, kSlowFrameNanoseconds);
  }
}

}  // namespace
}  // namespace explorer_test
