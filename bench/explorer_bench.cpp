// How long a marker drag's frame takes in the explorer against a bare
// repaint of the views it shows, on Qt's offscreen platform with the real
// window: each move of the pointer to another tile is one search per view,
// the models and panels that follow it and the repaint of all that changed,
// against painting the same views again with nothing changed. The
// goal is a frame within twice a repaint, alone and in compare mode, at 1x
// and at 2x. Timed goals live here rather than in the tests, where a loaded
// machine would make them flake.
//
// explorer_bench [ROUNDS]: each drag is made ROUNDS + 1 times (default 4),
// the first to warm the caches; the best round counts, since a machine's
// other work only ever adds time.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "explorer/explorer_window.h"
#include "explorer/document/map_document.h"
#include "explorer/document/map_pixels.h"
#include "explorer/view/map_view.h"
#include "explorer/commands/search_commands.h"
#include "explorer/search_pane.h"
#include "tests/support/maps/bundled_map.h"

namespace {

constexpr double kFrameToRepaintGoal = 2.0;

struct Figures {
  double frameMs = 0;
  double longestMs = 0;
  double repaintMs = 0;
  double ratio = std::numeric_limits<double>::max();
};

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

// Drags the destination from the bottom right corner along the bottom, up
// the middle and over to the left, as the explorer's drag test does.
Figures TimeDrag(CExplorerWindow& window, int rounds) {
  CMapView* view = window.View();
  std::vector<CMapView*> views{view};
  if (window.SearchCommands()->IsComparing()) views.push_back(window.SecondPane()->View());
  const auto at = [view](MapTile tile) {
    const int inside = static_cast<int>(view->Zoom() / 2);
    return view->ViewPointOf(CentrePixel(tile)) + QPoint(inside, inside);
  };
  std::vector<QPoint> path;
  for (int column = 38; column >= 0; --column) path.push_back(at({column, 29}));
  for (int row = 28; row >= 0; --row) path.push_back(at({20, row}));
  for (int step = 1; step < 20; ++step) path.push_back(at({20 - step, step}));

  Figures best;
  for (int round = 0; round <= rounds; ++round) {
    std::vector<std::int64_t> frames, repaints;
    window.Document()->SetMarker(Marker::kStart, CentrePixel({10, 0}));
    window.Document()->SetMarker(Marker::kDestination, CentrePixel({39, 29}));
    DrainEvents();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at({39, 29}));
    QApplication::processEvents();
    for (const QPoint point : path) {
      QElapsedTimer timer;
      timer.start();
      QTest::mouseMove(view, point);
      DrainEvents();
      frames.push_back(timer.nsecsElapsed());
      // The same views painted again, nothing else changed.
      timer.restart();
      for (CMapView* shown : views) shown->update();
      DrainEvents();
      repaints.push_back(timer.nsecsElapsed());
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, path.back());
    QApplication::processEvents();
    const double ratio = static_cast<double>(Median(frames)) / static_cast<double>(Median(repaints));
    if (round > 0 && ratio < best.ratio) {
      best = {Median(frames) / 1e6, *std::max_element(frames.begin(), frames.end()) / 1e6, Median(repaints) / 1e6,
              ratio};
    }
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Zandrel"));
  QCoreApplication::setApplicationName(QStringLiteral("zandrel-explorer-bench"));
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::optional<MapValues> map = test_map::BundledMap();
  if (!map) {
    std::fprintf(stderr, "explorer_bench: %s is not whole\n", test_map::BundledMapPath());
    return 1;
  }

  std::printf("%-8s %5s %12s %12s %14s %7s\n", "mode", "zoom", "frame ms", "longest ms", "repaint ms", "ratio");
  bool met = true;
  for (const bool compare : {false, true}) {
    for (const int zoom : {1, 2}) {
      CExplorerWindow window;
      window.Document()->Reset(*map, {});
      window.SearchCommands()->SetComparing(compare);
      // Room for both maps at 2x with the panels: presses land only where the view shows.
      window.resize(compare ? 3300 : 1960, 1300);
      window.show();
      window.findChild<QAction*>(QStringLiteral("zoom%1").arg(zoom))->trigger();
      DrainEvents();
      const Figures figures = TimeDrag(window, rounds);
      met = met && figures.ratio < kFrameToRepaintGoal;
      std::printf("%-8s %4dx %12.3f %12.3f %14.3f %7.2f\n", compare ? "compare" : "single", zoom, figures.frameMs,
                  figures.longestMs, figures.repaintMs, figures.ratio);
      window.Document()->Reset({}, {});
    }
  }
  std::printf("drag frame within %.1f times a bare repaint of the view: %s\n", kFrameToRepaintGoal,
              met ? "met" : "missed");
  return 0;
}
