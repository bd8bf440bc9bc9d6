// The view paints the scene pixel for pixel at whole-number zooms, marks
// the markers, fits the window on request and remembers its settings.

#include <QAction>
#include <QApplication>
#include <QWheelEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

#include "explorer/view/map_view.h"
#include "explorer/model/replay_model.h"
#include "searches/search_query.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/layer_style.h"
#include "render/figures_strip.h"
#include "render/search_picture.h"
#include "render/tile_strip.h"
#include "pathfinder/search_counter.h"
#include "pathfinder/search_observer_pair.h"
#include "explorer/model/search_model.h"
#include "explorer_fixture.h"
#include "tests/render/mark_tables.h"

namespace explorer_test {
namespace {

using test_map::kMapHeight;
using test_map::kMapWidth;

// Lets the first `steps` events of a search through to another observer.
class CFirstSteps : public CSearchObserver {
 public:
  CFirstSteps(CSearchObserver& next, std::size_t steps) : m_next(next), m_nLeft(steps) {}
  void OnOpened(std::int32_t t, std::int32_t p, std::int32_t g, std::int32_t f) override {
    if (Take()) m_next.OnOpened(t, p, g, f);
  }
  void OnExpanded(std::int32_t t) override {
    if (Take()) m_next.OnExpanded(t);
  }
  void OnImprovedOpen(std::int32_t t, std::int32_t p, std::int32_t g, std::int32_t f) override {
    if (Take()) m_next.OnImprovedOpen(t, p, g, f);
  }
  void OnImprovedClosed(std::int32_t t, std::int32_t p, std::int32_t g, std::int32_t f) override {
    if (Take()) m_next.OnImprovedClosed(t, p, g, f);
  }
  void OnPropagated(std::int32_t t, std::int32_t p, std::int32_t g, std::int32_t f) override {
    if (Take()) m_next.OnPropagated(t, p, g, f);
  }
  void OnSearchEnded(bool found) override { m_next.OnSearchEnded(found); }

 private:
  bool Take() {
    if (m_nLeft == 0) return false;
    --m_nLeft;
    return true;
  }
  CSearchObserver& m_next;
  std::size_t m_nLeft;
};

// The view pixels of a view `size` at `zoom` whose centres lie within one
// map pixel of the polyline through the path's pixel centres; row by row.
std::vector<bool> NearPath(QSize size, int zoom, const std::vector<PathPoint>& path) {
  std::vector<bool> near(static_cast<std::size_t>(size.width() * size.height()), false);
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const QPointF a(path[i].x + 0.5, path[i].y + 0.5), b(path[i + 1].x + 0.5, path[i + 1].y + 0.5);
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    // Only the pixels around the segment can lie near it.
    const int left = static_cast<int>(std::floor((std::min(a.x(), b.x()) - 1) * zoom));
    const int right = static_cast<int>(std::ceil((std::max(a.x(), b.x()) + 1) * zoom));
    const int top = static_cast<int>(std::floor((std::min(a.y(), b.y()) - 1) * zoom));
    const int bottom = static_cast<int>(std::ceil((std::max(a.y(), b.y()) + 1) * zoom));
    for (int y = std::max(0, top); y <= std::min(size.height() - 1, bottom); ++y) {
      for (int x = std::max(0, left); x <= std::min(size.width() - 1, right); ++x) {
        const QPointF at((x + 0.5) / zoom, (y + 0.5) / zoom);
        const double t = length == 0 ? 0 : std::clamp(QPointF::dotProduct(at - a, ab) / length, 0.0, 1.0);
        const QPointF d = at - (a + t * ab);
        if (std::hypot(d.x(), d.y()) < 1.0) near[static_cast<std::size_t>(y * size.width() + x)] = true;
      }
    }
  }
  return near;
}

class ViewTest : public ExplorerTest {
 protected:
  // The path command's picture of the markers' request, its lists as the
  // first `steps` events of the search leave them.
  [[nodiscard]] QImage PathCommandPicture(std::size_t steps, bool withPath = true) const {
    const MapTiles& values = m_pWindow->Document()->Values();
    const QPoint start = m_pWindow->Document()->MarkerAt(Marker::kStart);
    const QPoint destination = m_pWindow->Document()->MarkerAt(Marker::kDestination);
    const CSearchGrid grid(values);
    CDistanceTables tables(grid);
    CSearchQuery query(grid, tables);
    CSearchCellRecorder cells;
    CFirstSteps first(cells, steps);
    PathAnswer answer = query.Ask(SearchChoice{}, start.x(), start.y(), destination.x(), destination.y(), &first);
    if (!withPath) answer.path.clear();
    return RenderSearchPicture(values, answer, cells);
  }
  void SetUp() override {
    ExplorerTest::SetUp();
    UseMap(BundledMap());
    PlaceMarkers({10, 0}, {39, 29});
  }
  [[nodiscard]] QImage ViewPixels() const {
    return m_pWindow->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  void Trigger(const QString& name) {
    m_pWindow->findChild<QAction*>(name)->trigger();
    Settle();
  }
  [[nodiscard]] bool OnMarker(QPoint mapPixel) const {
    const MapTile cell = TileAtPixel(mapPixel);
    return cell == TileAtPixel(m_pWindow->Document()->MarkerAt(Marker::kStart)) ||
           cell == TileAtPixel(m_pWindow->Document()->MarkerAt(Marker::kDestination));
  }
};

TEST_F(ViewTest, TheMapIsThePathCommandsPictureScaledByWholeNumbers) {
  const QImage picture = PathCommandPicture(std::numeric_limits<std::size_t>::max());
  ASSERT_FALSE(picture.isNull());
  // Zoomed, the path is drawn smooth over the scene: beneath it, the picture
  // without its path.
  const QImage noPath = PathCommandPicture(std::numeric_limits<std::size_t>::max(), false);
  const std::vector<PathPoint>& path = m_pWindow->Search()->Outcome().Path();
  ASSERT_GE(path.size(), 3u);
  for (int zoom = 1; zoom <= 4; ++zoom) {
    SCOPED_TRACE(testing::Message() << zoom << "x");
    Trigger(QStringLiteral("zoom%1").arg(zoom));
    ASSERT_EQ(m_pWindow->View()->Zoom(), zoom);
    const QImage shown = ViewPixels();
    ASSERT_GE(shown.width(), (kMapWidth + kTile) * zoom);
    ASSERT_GE(shown.height(), (kMapHeight + kTile) * zoom);
    const std::vector<bool> nearPath = NearPath(shown.size(), zoom, path);
    const auto isNearPath = [&](int x, int y) { return nearPath[static_cast<std::size_t>(y * shown.width() + x)]; };
    int differences = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        // Zoomed, the markers are drawn at the zoom; at 1x they are the
        // picture's too.
        const QPoint mapPixel(x / zoom, y / zoom);
        if (zoom > 1 && OnMarker(mapPixel)) continue;
        if (zoom > 1 && isNearPath(x, y)) continue;
        const bool onMap = mapPixel.x() < kMapWidth && mapPixel.y() < kMapHeight;
        const QRgb wanted = !onMap ? qRgb(255, 255, 255) : zoom == 1 ? picture.pixel(mapPixel) : noPath.pixel(mapPixel);
        if (shown.pixel(x, y) != wanted && ++differences <= 3) {
          ADD_FAILURE() << "view pixel " << x << "," << y << " is " << std::hex << shown.pixel(x, y) << ", not "
                        << wanted;
        }
      }
    }
    EXPECT_EQ(differences, 0);
    // Zoomed, the line is smooth: its edges take in part of the colour
    // beneath, where a scaled line would be all black or not there.
    if (zoom > 1) {
      int blended = 0;
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
          const QPoint mapPixel(x / zoom, y / zoom);
          if (OnMarker(mapPixel) || mapPixel.x() >= kMapWidth || mapPixel.y() >= kMapHeight) continue;
          if (!isNearPath(x, y)) continue;
          const QRgb pixel = shown.pixel(x, y);
          blended += pixel != qRgb(0, 0, 0) && pixel != noPath.pixel(mapPixel) ? 1 : 0;
        }
      }
      EXPECT_GT(blended, static_cast<int>(path.size())) << "the line is not drawn smooth";
    }
    // Zoomed, the smooth line is dark through the middle of each step, where
    // the scene beneath has none.
    for (std::size_t i = 1; zoom > 1 && i + 2 < path.size(); ++i) {
      const QPointF middle((path[i].x + path[i + 1].x + 1) * zoom / 2.0, (path[i].y + path[i + 1].y + 1) * zoom / 2.0);
      const QColor colour(shown.pixel(middle.toPoint()));
      EXPECT_LT(std::max({colour.red(), colour.green(), colour.blue()}), 128) << "between path points " << i << " and " << i + 1;
    }
  }
}

TEST_F(ViewTest, FractionalZoomsShowTheWholeMapAndMapPointsBack) {
  for (const double zoom : {0.5, 0.75, 1.5, 2.5}) {
    SCOPED_TRACE(testing::Message() << zoom << "x");
    m_pWindow->ViewCommands()->SetZoom(zoom);
    Settle();
    const CMapView* view = m_pWindow->View();
    ASSERT_EQ(view->Zoom(), zoom);
    EXPECT_EQ(view->sizeHint(), QSize(static_cast<int>(std::ceil((kMapWidth + kTile) * zoom)),
                                      static_cast<int>(std::ceil((kMapHeight + kTile) * zoom))));
    // Every map pixel's first view point leads back to it.
    for (const QPoint mapPixel : {QPoint(0, 0), QPoint(1, 1), QPoint(17, 33), QPoint(kMapWidth - 1, kMapHeight - 1)}) {
      if (zoom < 1 && (mapPixel.x() % 2 != 0)) continue;  // below 1x some map pixels have no view pixel
      EXPECT_EQ(view->MapPixelAt(view->ViewPointOf(mapPixel)), mapPixel) << mapPixel.x() << "," << mapPixel.y();
    }
    // A tile's colour shows at its centre, away from the path and the markers.
    const QImage shown = ViewPixels();
    const QImage picture = PathCommandPicture(std::numeric_limits<std::size_t>::max());
    const QPointF centre = ZoomedCentre({3, 8}, zoom);
    EXPECT_EQ(shown.pixel(centre.toPoint()), picture.pixel(CentrePixel({3, 8})));
  }
}

// The markers as every picture draws them, at 1x at the search's end (both
// ends on CLOSED, over the path) and at 2x before the first step with the
// path waiting for the end (on bare floor, lettered).
TEST_F(ViewTest, MarkersLookAsInEveryPicture) {
  const QRgb closedFloor = qRgb(122, 155, 219);  // CLOSED's tint over the floor's 204 grey
  const QRgb floor = qRgb(204, 204, 204);
  struct Case {
    const char* name;
    int zoom;
    bool beforeTheFirstStep;
    mark_tables::MarkTable start, destination;
  };
  const Case cases[] = {
      {"1x at the end", 1, false, mark_tables::StartMark(closedFloor), mark_tables::DestinationMark(closedFloor)},
      {"2x before the first step", 2, true, mark_tables::StartMarkAt2x(floor), mark_tables::DestinationMarkAt2x(floor)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trigger(QStringLiteral("zoom%1").arg(c.zoom));
    m_pWindow->findChild<QAction*>(QStringLiteral("pathAtEnd"))->setChecked(c.beforeTheFirstStep);
    CReplayModel& replay = *m_pWindow->Search()->Replay();
    replay.SetPosition(c.beforeTheFirstStep ? 0 : replay.Length());
    Settle();
    const QImage shown = ViewPixels();
    const auto topLeft = [&](Marker marker) {
      const MapTile tile = TileAtPixel(m_pWindow->Document()->MarkerAt(marker));
      return QPoint(tile.column, tile.row) * kTile * c.zoom;
    };
    EXPECT_EQ(mark_tables::CheckMark(shown, topLeft(Marker::kStart), c.start), "") << "the start";
    EXPECT_EQ(mark_tables::CheckMark(shown, topLeft(Marker::kDestination), c.destination), "") << "the destination";
  }
  // The destination is no red that a tile has: tile 4 is red.
  const QImage strip = TileStrip();
  const QColor four(strip.pixel(4 * kTile + kTile / 2, kTile / 2));
  EXPECT_GT(std::abs(four.red() - 20) + std::abs(four.green() - 20) + std::abs(four.blue() - 20), 200);
}

TEST_F(ViewTest, FitToWindowTakesTheLargestZoomThatFits) {
  QScrollArea* scroll = m_pWindow->ScrollArea();
  const double width = kMapWidth + kTile, height = kMapHeight + kTile;
  struct Case {
    QSize room;
    double zoom;
  };
  const Case cases[] = {
      {{700, 520}, 520 / height},                                    // a little above 1x: not 1x any more
      {{520, 500}, 520 / width},                                     // below 1x on a small screen
      {{static_cast<int>(width) * 2 + 5, static_cast<int>(height) * 3}, 2},  // within a hair of 2x: 2x, crisp
      {{3000, 3000}, CMapView::kMaxZoom},
  };
  Trigger(QStringLiteral("fit"));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.room.width() << "x" << c.room.height());
    // The window grows by what the viewport lacks.
    m_pWindow->resize(m_pWindow->size() + c.room - scroll->maximumViewportSize());
    Settle();
    ASSERT_EQ(scroll->maximumViewportSize(), c.room);
    EXPECT_NEAR(m_pWindow->View()->Zoom(), c.zoom, 1e-9);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  }
  // A zoom of its own ends the fitting.
  Trigger(QStringLiteral("zoom3"));
  EXPECT_FALSE(m_pWindow->findChild<QAction*>(QStringLiteral("fit"))->isChecked());
  m_pWindow->resize(m_pWindow->size() + QSize(50, 50));
  Settle();
  EXPECT_EQ(m_pWindow->View()->Zoom(), 3);
}

TEST_F(ViewTest, CtrlAndTheWheelZoomAboutThePointer) {
  Trigger(QStringLiteral("zoom2"));
  m_pWindow->resize(900, 700);
  Settle();
  CMapView* view = m_pWindow->View();
  const QPoint tileCentre = view->ViewPointOf(CentrePixel({20, 15}));
  const QPoint onViewport = view->mapTo(m_pWindow->ScrollArea()->viewport(), tileCentre);
  const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
    const QPoint at = view->mapFrom(m_pWindow->ScrollArea()->viewport(), onViewport);
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
    Settle();
  };
  wheel(120, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(view->Zoom(), 2.5);
  // The tile under the pointer stays under it.
  const QPoint under = view->mapFrom(m_pWindow->ScrollArea()->viewport(), onViewport);
  EXPECT_EQ(TileAtPixel(view->MapPixelAt(under)), (MapTile{20, 15}));
  wheel(-120, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(view->Zoom(), 2.0);
  // Without Ctrl the wheel scrolls and leaves the zoom.
  wheel(-120, Qt::NoModifier);
  EXPECT_DOUBLE_EQ(view->Zoom(), 2.0);
}

TEST_F(ViewTest, ZoomLayersAndSizeAreRememberedByTheNextWindow) {
  m_pWindow->ViewCommands()->SetZoom(2.5);
  m_pWindow->findChild<QAction*>(QStringLiteral("places"))->setChecked(true);
  m_pWindow->findChild<QAction*>(QStringLiteral("searchLayers"))->setChecked(false);
  m_pWindow->findChild<QAction*>(QStringLiteral("pathAtEnd"))->setChecked(true);
  m_pWindow->resize(900, 700);
  Settle();
  const QSize size = m_pWindow->size();
  ASSERT_TRUE(m_pWindow->close());
  m_pWindow = std::make_unique<CExplorerWindow>();
  EXPECT_EQ(m_pWindow->View()->Zoom(), 2.5);
  EXPECT_EQ(m_pWindow->View()->Layers(), (ViewLayers{false, true, false, true}));
  EXPECT_EQ(m_pWindow->size(), size);
  EXPECT_FALSE(m_pWindow->findChild<QAction*>(QStringLiteral("fit"))->isChecked());
}

TEST_F(ViewTest, TheExportIsWhatTheViewShowsAtTheReplaysStep) {
  CReplayModel& replay = *m_pWindow->Search()->Replay();
  const int length = replay.Length();
  ASSERT_GT(length, 100);
  // At the end: the path command's picture of the request.
  EXPECT_EQ(m_pWindow->ExportImage(), PathCommandPicture(static_cast<std::size_t>(length)));
  const QRect strip(0, kMapPictureHeight, kPictureWidth, kFiguresStripHeight);
  const QImage endStrip = PathCommandPicture(static_cast<std::size_t>(length)).copy(strip);

  const MapTiles& values = m_pWindow->Document()->Values();
  const QPoint start = m_pWindow->Document()->MarkerAt(Marker::kStart);
  const QPoint destination = m_pWindow->Document()->MarkerAt(Marker::kDestination);
  for (const bool pathAtEnd : {false, true}) {
    m_pWindow->findChild<QAction*>(QStringLiteral("pathAtEnd"))->setChecked(pathAtEnd);
    for (const int position : {length / 2, 1, 0}) {
      SCOPED_TRACE(testing::Message() << "step " << position << (pathAtEnd ? ", path at the end" : ""));
      replay.SetPosition(position);
      // The lists and the counts of the first `position` events, counted
      // here by a counter of the pathfinder's own.
      const CSearchGrid grid(values);
      CDistanceTables tables(grid);
      CSearchQuery query(grid, tables);
      CSearchCellRecorder cells;
      CSearchCounter counter;
      CSearchObserverPair both(cells, counter);
      CFirstSteps first(both, static_cast<std::size_t>(position));
      PathAnswer answer = query.Ask(SearchChoice{}, start.x(), start.y(), destination.x(), destination.y(), &first);
      answer.counts = counter.Counts();
      if (pathAtEnd) answer.path.clear();
      const StripStep step{position, length};
      // The step's marks where the view puts them.
      StepMarks marks;
      marks.expanding = replay.State().Expanding();
      marks.pushedDown = replay.CurrentPushDown().children;
      if (replay.LastStep() != nullptr) marks.last = *replay.LastStep();
      const QImage exported = m_pWindow->ExportImage();
      EXPECT_EQ(exported, RenderSearchPicture(values, answer, cells, {}, &step, &marks));
      // The strip is not the end's: it names the step.
      EXPECT_NE(exported.copy(strip), endStrip);
    }
  }
}

}  // namespace
}  // namespace explorer_test
