// The view paints the scene pixel for pixel at whole-number zooms, marks
// the markers, fits the window on request and remembers its settings.

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <limits>

#include "explorer/map_view.h"
#include "explorer/replay_model.h"
#include "pathfinder/path_query.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/layer_style.h"
#include "render/search_picture.h"
#include "explorer/search_model.h"
#include "explorer_fixture.h"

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

class ViewTest : public ExplorerTest {
 protected:
  // The path command's picture of the markers' request, its lists as the
  // first `steps` events of the search leave them.
  [[nodiscard]] QImage PathCommandPicture(std::size_t steps) const {
    const MapTiles& values = m_pWindow->Document()->Values();
    const QPoint start = m_pWindow->Document()->MarkerAt(Marker::kStart);
    const QPoint destination = m_pWindow->Document()->MarkerAt(Marker::kDestination);
    CPathfinder pathfinder(values.data(), kWalkThreshold);
    CPathQuery query(pathfinder);
    CSearchCellRecorder cells;
    CFirstSteps first(cells, steps);
    const PathAnswer& answer = query.Ask(start.x(), start.y(), destination.x(), destination.y(), &first);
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
    const MapCell cell = SnappedCell(mapPixel);
    return cell == SnappedCell(m_pWindow->Document()->MarkerAt(Marker::kStart)) ||
           cell == SnappedCell(m_pWindow->Document()->MarkerAt(Marker::kDestination));
  }
};

TEST_F(ViewTest, TheMapIsThePathCommandsPictureScaledByWholeNumbers) {
  const QImage picture = PathCommandPicture(std::numeric_limits<std::size_t>::max());
  ASSERT_FALSE(picture.isNull());
  for (int zoom = CMapView::kMinZoom; zoom <= CMapView::kMaxZoom; ++zoom) {
    SCOPED_TRACE(testing::Message() << zoom << "x");
    Trigger(QStringLiteral("zoom%1").arg(zoom));
    ASSERT_EQ(m_pWindow->View()->Zoom(), zoom);
    const QImage shown = ViewPixels();
    ASSERT_GE(shown.width(), (kMapWidth + kTile) * zoom);
    ASSERT_GE(shown.height(), (kMapHeight + kTile) * zoom);
    int differences = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        // The markers are the view's own, drawn at the zoom.
        const QPoint mapPixel(x / zoom, y / zoom);
        if (OnMarker(mapPixel)) continue;
        const bool onMap = mapPixel.x() < kMapWidth && mapPixel.y() < kMapHeight;
        const QRgb wanted = onMap ? picture.pixel(mapPixel) : qRgb(255, 255, 255);
        if (shown.pixel(x, y) != wanted && ++differences <= 3) {
          ADD_FAILURE() << "view pixel " << x << "," << y << " is " << std::hex << shown.pixel(x, y) << ", not "
                        << wanted;
        }
      }
    }
    EXPECT_EQ(differences, 0);
  }
}

TEST_F(ViewTest, MarkersShowWhereTheyStand) {
  Trigger(QStringLiteral("zoom2"));
  const QImage shown = ViewPixels();
  for (const Marker marker : {Marker::kStart, Marker::kDestination}) {
    // Above the letter drawn at this zoom, inside the marker.
    const QPoint probe = m_pWindow->View()->ViewPointOf(m_pWindow->Document()->MarkerAt(marker)) + QPoint(0, -9);
    const QColor fill = marker == Marker::kStart ? layer_style::kStartFill : layer_style::kDestinationFill;
    EXPECT_EQ(QColor(shown.pixel(probe)), fill) << (marker == Marker::kStart ? "start" : "destination");
  }
}

TEST_F(ViewTest, FitToWindowTakesTheLargestZoomThatFits) {
  QScrollArea* scroll = m_pWindow->ScrollArea();
  struct Case {
    QSize room;
    int zoom;
  };
  const Case cases[] = {{{700, 520}, 1}, {{(kMapWidth + kTile) * 2 + 5, (kMapHeight + kTile) * 3}, 2},
                        {{3000, 3000}, 4}};
  Trigger(QStringLiteral("fit"));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.room.width() << "x" << c.room.height());
    // The window grows by what the viewport lacks.
    m_pWindow->resize(m_pWindow->size() + c.room - scroll->maximumViewportSize());
    Settle();
    ASSERT_EQ(scroll->maximumViewportSize(), c.room);
    EXPECT_EQ(m_pWindow->View()->Zoom(), c.zoom);
    if (c.zoom > 1) {
      EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    }
  }
  // A zoom of its own ends the fitting.
  Trigger(QStringLiteral("zoom3"));
  EXPECT_FALSE(m_pWindow->findChild<QAction*>(QStringLiteral("fit"))->isChecked());
  m_pWindow->resize(m_pWindow->size() + QSize(50, 50));
  Settle();
  EXPECT_EQ(m_pWindow->View()->Zoom(), 3);
}

TEST_F(ViewTest, ZoomLayersAndSizeAreRememberedByTheNextWindow) {
  Trigger(QStringLiteral("zoom3"));
  m_pWindow->findChild<QAction*>(QStringLiteral("places"))->setChecked(true);
  m_pWindow->findChild<QAction*>(QStringLiteral("searchLayers"))->setChecked(false);
  m_pWindow->resize(900, 700);
  Settle();
  const QSize size = m_pWindow->size();
  ASSERT_TRUE(m_pWindow->close());
  m_pWindow = std::make_unique<CExplorerWindow>();
  EXPECT_EQ(m_pWindow->View()->Zoom(), 3);
  EXPECT_EQ(m_pWindow->View()->Layers(), (ViewLayers{false, true, false}));
  EXPECT_EQ(m_pWindow->size(), size);
}

TEST_F(ViewTest, TheExportIsThePathCommandsPictureAtTheReplaysStep) {
  CReplayModel& replay = *m_pWindow->Search()->Replay();
  for (const int position : {replay.Length(), replay.Length() / 2, 0}) {
    SCOPED_TRACE(testing::Message() << "step " << position);
    replay.SetPosition(position);
    EXPECT_EQ(m_pWindow->ExportImage(), PathCommandPicture(static_cast<std::size_t>(position)));
  }
}

}  // namespace
}  // namespace explorer_test
