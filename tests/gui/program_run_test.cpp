// The whole program through the layer's run: start-up, the message loop
// and its ends.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "app/the_app.h"
#include "pathfinder/window_system.h"
#include "gui_support.h"
#include "map_frame_test_access.h"
#include "recording_window_defaults.h"
#include "test_probe.h"
#include "tests/support/maps/known_maps.h"

namespace gui_test {
namespace {

// Each test makes its map file first, then calls Run, which blocks until the message loop ends;
// whatever must be seen while the frame lives is read inside the callback.
class ProgramRunTest : public testing::Test {
 protected:
  void SetUp() override {
    (void)test_probe::TakePendingQuit();
    // However a test goes wrong, its loop ends: boxes left open are closed
    // and the loop is asked to end with a code no test expects.
    m_failsafe.setInterval(10000);
    QObject::connect(&m_failsafe, &QTimer::timeout, [this] {
      // One tick closes only the active modal window, so the short interval lets later ticks reach
      // a box underneath it or one opened afterwards, and repeats the quit request.
      m_failsafe.setInterval(100);
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      PostQuitMessage(99);
    });
    m_failsafe.start();
  }
  // Runs the program; `started` runs from the loop with the main window.
  int Run(const std::function<void(CMapFrame& frame)>& started) {
    // Queued before m_app.Run() blocks, so it fires from inside the loop. A failed ASSERT_NE
    // leaves only this lambda; the loop then runs on until the failsafe ends it with 99.
    QTimer::singleShot(0, [&] {
      m_pFrame = static_cast<CMapFrame*>(m_app.MainWindow());
      ASSERT_NE(m_pFrame, nullptr);
      started(*m_pFrame);
    });
    return m_app.Run();
  }

  QTimer m_failsafe;
  CScratchDirectory m_scratch;
  // Declared before m_app and so destroyed after it: deletions are still recorded while the
  // application object goes.
  CDeletionLog m_deletions;
  CTheApp m_app;
  // Keeps the address after the frame is deleted; once Run has returned it serves only as a key
  // for m_deletions.Count and must not be dereferenced.
  CMapFrame* m_pFrame = nullptr;
};

TEST_F(ProgramRunTest, WritesTheTraceOnceBeforeTheFrameAndPaintsBeforeTheLoop) {
  WriteMap(m_scratch, OpenMap({{0, 0}}, 4));
  CStderrCapture error;
  std::string atCreate;
  ObserveDefaultHandling([&](CWindow&, const CMessage& message) {
    // Copies all of standard error so far. As the final text equals this copy, nothing more was
    // written after creation.
    if (message.Kind() == WM_CREATE) atCreate = error.Text();
  });
  QRgb firstPixel = 0;
  const int code = Run([&](CMapFrame& frame) {
    firstPixel = test_probe::Surface(frame).pixel(3, 3);
    test_probe::FrameWidget(frame)->close();
  });
  // The observer refers to the locals error and atCreate, so it is removed before they go out of
  // scope.
  ObserveDefaultHandling({});
  const std::string text = error.Text();

  EXPECT_EQ(code, 0);
  EXPECT_EQ(text, "CTheApp::InitInstance\n");
  EXPECT_EQ(atCreate, "CTheApp::InitInstance\n") << "the trace comes before the frame is created";
  EXPECT_EQ(firstPixel, test_map::TileColour(4)) << "the map is painted before the loop runs";
}

TEST_F(ProgramRunTest, ClosingTheWindowDeletesTheFrameOnceAndEndsTheLoop) {
  WriteMap(m_scratch, OpenMap());
  const int code = Run([](CMapFrame& frame) { test_probe::FrameWidget(frame)->close(); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(m_deletions.Count(m_pFrame), 1);
  EXPECT_EQ(m_app.MainWindow(), nullptr);
}

TEST_F(ProgramRunTest, AQuitRequestEndsTheLoopWithItsCodeAndTheFrameStillGoes) {
  WriteMap(m_scratch, OpenMap());
  const int code = Run([this](CMapFrame&) {
    PostQuitMessage(7);
    EXPECT_EQ(m_deletions.Count(m_pFrame), 0) << "the request ends the loop only once back in it";
  });
  EXPECT_EQ(code, 7);
  EXPECT_EQ(m_deletions.Count(m_pFrame), 1);
}

TEST_F(ProgramRunTest, AnUnreachableStartShowsTheErrorBoxThenTheProgramEndsWithZero) {
  WriteMap(m_scratch, test_map::WalledInCorner());
  CDefaultHandlingLog log;
  // Values are copied out because the box is gone by the time they are checked. If no box opens,
  // defaults such as 0 boxes and NoIcon fail the checks.
  struct Seen {
    int boxes = 0;
    std::string text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool ownerless = false;
    bool modalForAll = false;
    std::size_t pressesHandledMeanwhile = 0;
  } seen;
  std::size_t pressesBefore = 0;
  auto close = [&](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr);
    ++seen.boxes;
    seen.text = box->text().toStdString();
    seen.caption = box->windowTitle().toStdString();
    seen.icon = box->icon();
    seen.buttons = static_cast<int>(box->buttons().size());
    seen.ownerless = box->parentWidget() == nullptr;
    seen.modalForAll = box->windowModality() == Qt::ApplicationModal;
    // A press on the frame while the box is open never starts a second search.
    pressesBefore = log.Of(WM_LBUTTONDOWN).size();
    test_probe::Press(*m_pFrame, {200, 200});
    test_probe::Press(*m_pFrame, {300, 300});
    seen.pressesHandledMeanwhile = log.Of(WM_LBUTTONDOWN).size() - pressesBefore;
    box->button(QMessageBox::Ok)->click();
  };
  // Nothing here closes the frame or posts a quit, so code 0 means the program ended by itself;
  // the failsafe would give 99.
  const int code = Run([&](CMapFrame& frame) {
    test_probe::Press(frame, {8, 8});
    Settle();
    // Must be armed before the press, which blocks while the box is open.
    const auto ran = WhenModalOpens(close);
    test_probe::Press(frame, {88, 88});  // returns once the box is closed
    EXPECT_TRUE(*ran);
    EXPECT_EQ(CMapFrameTestAccess::StartChosen(frame), 1) << "handled as a refusal";
    // The two are {8, 8} and {88, 88}; the presses sent while the box was open would have raised
    // the count.
    EXPECT_EQ(log.Of(WM_LBUTTONDOWN).size(), 2u) << "the press still reaches the default handling";
  });

  EXPECT_EQ(code, 0);
  EXPECT_EQ(seen.boxes, 1);
  EXPECT_EQ(seen.text, "No more nodes on OPEN: Perhaps tilenum destination not reachable!");
  EXPECT_EQ(seen.caption, "Error A* Pathfinder");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(seen.ownerless);
  EXPECT_TRUE(seen.modalForAll);
  EXPECT_EQ(seen.pressesHandledMeanwhile, 0u);
  EXPECT_EQ(m_deletions.Count(m_pFrame), 1) << "frame and pathfinder go when the loop ends";
}

}  // namespace
}  // namespace gui_test
