// The view paints the scene pixel for pixel at whole-number zooms, marks
// the markers, fits the window on request and remembers its settings.

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "explorer/map_view.h"
#include "explorer/replay_model.h"
#include "explorer/scene_image.h"
#include "explorer/search_model.h"
#include "explorer_fixture.h"

namespace explorer_test {
namespace {

constexpr int kMapWidth = CPathfinder::kMapColumns * kTile;
constexpr int kMapHeight = CPathfinder::kMapRows * kTile;

class ViewTest : public ExplorerTest {
 protected:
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

TEST_F(ViewTest, TheMapIsTheScenesPixelsScaledByWholeNumbers) {
  const CSearchModel& search = *m_pWindow->Search();
  ASSERT_EQ(search.Outcome().result, SearchResult::kFound);
  const QImage scene =
      SceneImage({&m_pWindow->Document()->Values(), &search.Outcome().path, &search.Replay()->State()});
  for (int zoom = CMapView::kMinZoom; zoom <= CMapView::kMaxZoom; ++zoom) {
    SCOPED_TRACE(testing::Message() << zoom << "x");
    Trigger(QStringLiteral("zoom%1").arg(zoom));
    ASSERT_EQ(m_pWindow->View()->Zoom(), zoom);
    const QImage shown = ViewPixels();
    ASSERT_GE(shown.width(), (kMapWidth + kTile) * zoom);
    int differences = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QPoint mapPixel(x / zoom, y / zoom);
        if (OnMarker(mapPixel)) continue;
        const bool onMap = mapPixel.x() < kMapWidth && mapPixel.y() < kMapHeight;
        const QRgb wanted = onMap ? scene.pixel(mapPixel) : qRgb(255, 255, 255);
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
  const QImage plain = SceneImage({&m_pWindow->Document()->Values(), nullptr, nullptr});
  for (const Marker marker : {Marker::kStart, Marker::kDestination}) {
    const QPoint centre = m_pWindow->Document()->MarkerAt(marker);
    // Off the centre, where a letter is drawn at this zoom.
    const QPoint probe = m_pWindow->View()->ViewPointOf(centre) + QPoint(-8, 0);
    const QRgb pixel = shown.pixel(probe);
    EXPECT_NE(pixel, plain.pixel(centre));
    // Saturated, unlike the tiles around: green for the start, purple for the destination.
    const QColor colour(pixel);
    if (marker == Marker::kStart) {
      EXPECT_GT(colour.green(), colour.red() + 60);
    } else {
      EXPECT_GT(colour.blue(), colour.green() + 60);
    }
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

TEST_F(ViewTest, TheExportIsTheSceneAtTheReplaysPosition) {
  const CSearchModel& search = *m_pWindow->Search();
  EXPECT_EQ(m_pWindow->ExportImage(),
            SceneImage({&m_pWindow->Document()->Values(), &search.Outcome().path, &search.Replay()->State()}));
  search.Replay()->SetPosition(search.Replay()->Length() / 2);
  EXPECT_EQ(m_pWindow->ExportImage(), SceneImage({&m_pWindow->Document()->Values(), nullptr, &search.Replay()->State()}));
}

}  // namespace
}  // namespace explorer_test
