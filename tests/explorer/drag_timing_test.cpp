// How long a marker drag's frame takes against a bare repaint of the view:
// each move of the pointer to another tile is one search, the models and
// panels that follow it, and the repaint of everything that changed. The
// frame is held to twice a repaint of the view alone, so that dragging
// feels as smooth as the map can be drawn.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <iostream>
#include <limits>

#include "explorer_fixture.h"

namespace explorer_test {
namespace {

// Far above what a frame may take; a search or a paint gone wrong (a loop
// over far too many nodes, a picture rebuilt many times) shows far beyond it,
// even under the sanitizers.
constexpr std::int64_t kSlowFrameNanoseconds = 250'000'000;
// What a frame may cost beside a bare repaint of the view.
constexpr double kFrameToRepaint = 2.0;

std::int64_t Median(std::vector<std::int64_t> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void DrainEvents() {
  for (int i = 0; i < 2; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

double Milliseconds(std::int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

class DragTimingTest : public ExplorerTest {};

TEST_F(DragTimingTest, ADragsFrameStaysWithinTwiceABareRepaintOfTheView) {
  UseMap(BundledMap());
  // Room for the whole map at 2x: presses land only where the view shows.
  m_pWindow->resize(1960, 1200);
  for (const int zoom : {1, 2}) {
    SCOPED_TRACE(testing::Message() << zoom << "x");
    m_pWindow->findChild<QAction*>(QStringLiteral("zoom%1").arg(zoom))->trigger();
    Settle();
    CMapView* view = m_pWindow->View();
    // Across the map and back: along the bottom, up the middle, over to the left.
    std::vector<QPoint> path;
    for (int column = 38; column >= 0; --column) path.push_back(ViewPoint({column, 29}));
    for (int row = 28; row >= 0; --row) path.push_back(ViewPoint({20, row}));
    for (int step = 1; step < 20; ++step) path.push_back(ViewPoint({20 - step, step}));

    // Four times over, the first to warm the caches; the best of the others
    // counts, since a machine's other work only ever adds time.
    std::vector<std::int64_t> frames, repaints;
    double ratio = std::numeric_limits<double>::max();
    std::int64_t frame = 0, repaint = 0, longest = 0;
    for (int round = 0; round < 4; ++round) {
      frames.clear();
      repaints.clear();
      PlaceMarkers({10, 0}, {39, 29});
      Settle();
      QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, ViewPoint({39, 29}));
      QApplication::processEvents();
      for (const QPoint point : path) {
        QElapsedTimer timer;
        timer.start();
        QTest::mouseMove(view, point);
        // Paints all that the move changed, and lays out again what asked for it.
        DrainEvents();
        frames.push_back(timer.nsecsElapsed());
        // The same view painted again, nothing else changed.
        timer.restart();
        view->update();
        DrainEvents();
        repaints.push_back(timer.nsecsElapsed());
      }
      QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, path.back());
      QApplication::processEvents();
      const double roundRatio = static_cast<double>(Median(frames)) / static_cast<double>(Median(repaints));
      if (round > 0 && roundRatio < ratio) {
        ratio = roundRatio;
        frame = Median(frames);
        repaint = Median(repaints);
        longest = *std::max_element(frames.begin(), frames.end());
      }
    }
    EXPECT_EQ(m_pWindow->Document()->MarkerAt(Marker::kDestination), CentrePixel({1, 19}));
    EXPECT_FALSE(m_pWindow->Document()->IsModified()) << "the press painted instead of dragging";

    std::cout << "drag at " << zoom << "x: " << frames.size() << " moves, frame (search, panels, repaint) median "
              << Milliseconds(frame) << " ms, longest " << Milliseconds(longest)
              << " ms; bare repaint of the view median " << Milliseconds(repaint) << " ms; ratio " << ratio << "\n";
    RecordProperty("frame_to_repaint_" + std::to_string(zoom), std::to_string(ratio));
    EXPECT_LT(longest, kSlowFrameNanoseconds);
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(ratio, kFrameToRepaint);
#endif
  }
}

}  // namespace
}  // namespace explorer_test
