// The main frame: its window, what its creation reads and builds, and how it
// follows size changes.

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <memory>

#include "app/map_frame.h"
#include "framework/device_context.h"
#include "gui_support.h"
#include "map_frame_test_access.h"
#include "recording_window_defaults.h"
#include "test_probe.h"

namespace gui_test {
namespace {

using Access = CMapFrameTestAccess;

// A frame created but not shown, deleted with the test.
class CreatedFrameTest : public testing::Test {
 protected:
  // A frame whose creation was aborted has no window to destroy. Settle then runs the events and
  // deferred deletions left by the destruction, so they do not spill into the next test.
  void TearDown() override {
    if (m_pFrame != nullptr && m_pFrame->HasWindow()) m_pFrame->DestroyWindow();
    Settle();
  }
  // The frame is given no path and reads the map from the working directory, which is this scratch
  // directory. A test that wants a map therefore has to write it before creating the frame.
  CScratchDirectory m_scratch;
  CMapFrame* m_pFrame = nullptr;
};

TEST_F(CreatedFrameTest, IsHiddenTitledAtTheDefaultSizeWithTheIcon) {
  WriteMap(m_scratch, OpenMap());
  m_pFrame = new CMapFrame;
  const QWidget* frame = test_probe::FrameWidget(*m_pFrame);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->windowTitle().toStdString(), "Zandrel Foundation Application (Wnd,Msg,Menu,Ctl)");
  EXPECT_FALSE(frame->isVisible()) << "the window is shown only by the application";
  const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
  // Multiplied before dividing, since 3 / 4 alone is 0 in integers; the fraction is dropped, so a
  // width of 1366 gives 1024.
  EXPECT_EQ(frame->size(), QSize(available.width() * 3 / 4, available.height() * 3 / 4))
      << "the default size, not fitted to the map";
  const QList<QSize> sizes = frame->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)))
      << "both images of the icon group";
}

TEST_F(CreatedFrameTest, CreateReadsTheMapAndBuildsThePathfinderBeforeTheDefaultHandling) {
  // Three corners and one inner tile get the value 4, so a map read with rows and columns swapped
  // or cut short would not match.
  MapValues values = OpenMap({{0, 0}, {39, 0}, {5, 7}, {39, 29}}, 4);
  values[test_map::MapIndexOf({4, 2})] = 9;
  WriteMap(m_scratch, values);

  struct Seen {
    bool map = false;
    std::int32_t startChosen = -1;
    const CPathfinder* pathfinder = nullptr;
  };
  Seen seen;
  int creates = 0;
  // Installed before the frame exists because WM_CREATE is handled inside its constructor. The
  // observer runs at the point of the default handling, so it sees what the create handler had
  // finished by then.
  ObserveDefaultHandling([&](CWindow& window, const CMessage& message) {
    if (message.Kind() != WM_CREATE) return;
    ++creates;
    // The cast holds because the only window created while the observer is set is the CMapFrame
    // below.
    const auto& frame = static_cast<const CMapFrame&>(window);
    seen.map = std::equal(values.begin(), values.end(), Access::Map(frame));
    seen.startChosen = Access::StartChosen(frame);
    seen.pathfinder = Access::Pathfinder(frame);
  });
  m_pFrame = new CMapFrame;
  // The observer refers to locals of this test, so it is removed before they go out of scope; the
  // checks below use only what it recorded.
  ObserveDefaultHandling({});

  EXPECT_EQ(creates, 1);
  EXPECT_TRUE(seen.map) << "the map is read before the default create handling";
  EXPECT_EQ(seen.startChosen, 0);
  ASSERT_NE(seen.pathfinder, nullptr);
  EXPECT_EQ(seen.pathfinder, Access::Pathfinder(*m_pFrame)) << "built once, never replaced";
  EXPECT_TRUE(m_pFrame->HasWindow()) << "the default's result 0 lets the creation go on";
  // Threshold 1: value 0 walkable, every other value blocked.
  EXPECT_EQ(seen.pathfinder->IsWalkable(8 + 16, 8), 1);
  // Pixel (8, 8) is the middle of tile (0, 0), which holds 4.
  EXPECT_EQ(seen.pathfinder->IsWalkable(8, 8), 0);
  // Pixel (72, 40) is the middle of tile (4, 2), set to 9 above.
  EXPECT_EQ(seen.pathfinder->IsWalkable(4 * 16 + 8, 2 * 16 + 8), 0);
}

TEST_F(CreatedFrameTest, TheDefaultCreatesAbortPassesOnAndNoWindowStays) {
  WriteMap(m_scratch, OpenMap());
  SetDefaultCreateResult(-1);
  // With no window there is nothing for TearDown to destroy, so the test owns this frame itself
  // and leaves m_pFrame null.
  const std::unique_ptr<CMapFrame> frame(new CMapFrame);
  // Put back at once, so that frames created later are not aborted too.
  SetDefaultCreateResult(0);
  EXPECT_FALSE(frame->HasWindow()) << "the create handler returns the default's -1 unchanged";
}

TEST_F(CreatedFrameTest, WithoutTheMapFileOpensOnAnAllFloorMapAndSaysSoOnce) {
  // Has to exist before the frame, as the message is written during creation. No map file is
  // written in this test.
  CStderrCapture error;
  m_pFrame = new CMapFrame;
  const std::string text = error.Text();

  ASSERT_TRUE(m_pFrame->HasWindow());
  const std::int32_t* map = Access::Map(*m_pFrame);
  EXPECT_TRUE(std::all_of(map, map + kMapTiles, [](std::int32_t v) { return v == 0; }));
  EXPECT_EQ(Access::StartChosen(*m_pFrame), 0);
  ASSERT_NE(Access::Pathfinder(*m_pFrame), nullptr);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("map1.txt"), std::string::npos) << text;
  EXPECT_NE(text.find(m_scratch.Path()), std::string::npos) << "names the working directory: " << text;
}

TEST_F(CreatedFrameTest, AShortFileLeavesTheRestFloor) {
  // Each digit is one tile, with no separators: "123" fills the first three entries and the other
  // tiles must stay 0.
  std::ofstream(m_scratch.Path() + "/map1.txt") << "123";
  m_pFrame = new CMapFrame;
  const std::int32_t* map = Access::Map(*m_pFrame);
  EXPECT_EQ(map[0], 1);
  EXPECT_EQ(map[2], 3);
  EXPECT_TRUE(std::all_of(map + 3, map + kMapTiles, [](std::int32_t v) { return v == 0; }));
}

using FrameSizeTest = MapFrameTest;

TEST_F(FrameSizeTest, ResizeRepaintsOnWhiteWithTheMapAtTheOriginUnscaled) {
  Open(OpenMap({{39, 29}}, 9));
  // Taken before the mark is drawn, so it shows how the map must look again after the resize.
  const QImage painted = Surface();
  {
    // A mark that only an erase removes.
    CClientContext dc(*m_pFrame);
    // Runs across the map and 20 pixels into the window colour beside it, so both areas have
    // something to erase.
    const Point line[] = {{0, 3}, {kMapWidth + 20, 3}};
    dc.Polyline(line, 2);
  }
  // Created after Open, so the size messages from opening the frame are not in it.
  CDefaultHandlingLog log;
  QWidget* frame = test_probe::FrameWidget(*m_pFrame);
  const QSize bigger = frame->size() + QSize(100, 60);
  frame->resize(bigger);
  Settle();

  const QImage after = Surface();
  const QWidget* client = test_probe::ClientWidget(*m_pFrame);
  ASSERT_EQ(after.size(), client->size());
  EXPECT_EQ(FirstDifference(after, painted, QRect(0, 0, kMapWidth, kMapHeight)), "")
      << "the same map in the same place, the mark erased";
  // The first point lies on the drawn mark just right of the map; the others sample the far right,
  // below the map and the last corner.
  for (const QPoint p : {QPoint(kMapWidth, 3), QPoint(after.width() - 1, 3),
                         QPoint(10, kMapHeight), QPoint(after.width() - 1, after.height() - 1)})
    EXPECT_EQ(after.pixel(p), kWhite) << "window colour at " << p.x() << ", " << p.y();

  const auto sizes = log.Of(WM_SIZE);
  ASSERT_FALSE(sizes.empty()) << "the size handler hands on to the default";
  EXPECT_EQ(sizes.back().flags, SIZE_RESTORED);
  // The message carries the size of the client area, not the outer size that was passed to resize.
  EXPECT_EQ(sizes.back().point.x, client->width());
  EXPECT_EQ(sizes.back().point.y, client->height());
}

TEST_F(FrameSizeTest, ASmallClientAreaShowsTheTopLeftOfTheMap) {
  Open(OpenMap({{0, 0}}, 4));
  QWidget* frame = test_probe::FrameWidget(*m_pFrame);
  frame->resize(200, 150);
  Settle();
  const QImage after = Surface();
  // Makes sure the map really is cut off; otherwise the pixels below would prove nothing about
  // scaling.
  ASSERT_LT(after.width(), kMapWidth);
  // Pixel (15, 15) is the last one of tile (0, 0) at 16 pixels a tile; a map shrunk to fit would
  // show another tile there.
  EXPECT_EQ(after.pixel(15, 15), test_map::TileColour(4)) << "tile 4 stays at the origin, unscaled";
  EXPECT_EQ(after.pixel(16, 15), kWhite) << "the next tile's frame";
  // The middle of tile (1, 1), which spans 16 to 31 both ways.
  EXPECT_EQ(after.pixel(24, 24), test_map::TileColour(0)) << "floor";
}

}  // namespace
}  // namespace gui_test
