// Thousands of seeded random presses on a large window, through the real
// press path: the two-press states follow from the map alone, the loop
// keeps answering, and the heap stays as it was.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "gui_support.h"
#include "heap_usage.h"
#include "map_frame_test_access.h"
#include "press_picker.h"
#include "storm_map.h"
#include "test_probe.h"

namespace stress_test {
namespace {

using Access = CMapFrameTestAccess;

constexpr int kClientWidth = 2000;
constexpr int kClientHeight = 1500;
constexpr unsigned kSeed = 20261222;
// Sanitized code runs several times slower: fewer presses, still thousands.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStormPresses = 2000;
#else
constexpr int kStormPresses = 5000;
#endif
// The heap is compared once the storm is well under way, so that caches
// filled by the first presses do not count, and at its end.
constexpr int kFirstMeasureDivisor = 5;
constexpr int kStuckPresses = 300;
// Far above the few milliseconds a press and its repaint take, sanitized
// or on a busy machine; a hang or a runaway search goes far beyond it.
constexpr std::chrono::milliseconds kAnswerBound(2000);
// Room for what the window system keeps at whim (event and region
// storage); a leak of a few bytes per press over thousands of presses
// exceeds it.
constexpr std::size_t kHeapSlack = 16 * 1024;

// ZANDREL_STORM_PRESSES changes the count, for a longer run by hand.
int StormPresses() {
  const char* text = std::getenv("ZANDREL_STORM_PRESSES");
  const int count = text != nullptr ? std::atoi(text) : 0;
  return count >= kFirstMeasureDivisor ? count : kStormPresses;
}

std::string Describe(Point at) {
  std::ostringstream text;
  text << '(' << at.x << ", " << at.y << ')';
  return text.str();
}

class PressStormTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FloorConnected(m_values)) << "a storm map with unreachable floor would open the error box";
    gui_test::WriteMap(m_scratch, m_values);
    m_pFrame = new CMapFrame;
    QWidget* frame = test_probe::FrameWidget(*m_pFrame);
    ASSERT_NE(frame, nullptr);
    const QWidget* client = test_probe::ClientWidget(*m_pFrame);
    frame->resize(frame->width() - client->width() + kClientWidth,
                  frame->height() - client->height() + kClientHeight);
    m_pFrame->ShowWindow(SW_SHOWNORMAL);
    m_pFrame->UpdateWindow();
    gui_test::Settle();
    ASSERT_EQ(client->width(), kClientWidth);
    ASSERT_EQ(client->height(), kClientHeight);
    // No box may open on this map; should one open all the same, it is
    // closed, so that the storm fails instead of waiting for it forever.
    m_modalWatch.setInterval(50);
    QObject::connect(&m_modalWatch, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ++m_nBoxes;
        modal->close();
      }
    });
    m_modalWatch.start();
  }

  void TearDown() override {
    m_modalWatch.stop();
    if (m_pFrame != nullptr && m_pFrame->HasWindow()) m_pFrame->DestroyWindow();
    m_pFrame = nullptr;
    gui_test::Settle();
    (void)test_probe::TakePendingQuit();
  }

  // One press through the real press path; then an event posted to the
  // loop must be handled within the bound, after whatever the press left
  // to do (a repaint of the whole large window).
  void Press(Point at) {
    test_probe::Press(*m_pFrame, at);
    ASSERT_EQ(m_nBoxes, 0) << "a box opened at the press at " << Describe(at);
    auto answered = std::make_shared<bool>(false);
    QElapsedTimer waited;
    waited.start();
    QMetaObject::invokeMethod(qApp, [answered] { *answered = true; }, Qt::QueuedConnection);
    while (!*answered && waited.elapsed() < kAnswerBound.count())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(*answered) << "the loop did not answer within " << kAnswerBound.count()
                           << " ms after the press at " << Describe(at);
    m_slowest = std::max(m_slowest, std::chrono::milliseconds(waited.elapsed()));
  }

  [[nodiscard]] int State() const { return Access::StartChosen(*m_pFrame); }
  [[nodiscard]] Point Start() const { return Access::Start(*m_pFrame); }

  // Ends any pair, then runs the longest search the map has: the nodes it
  // leaves are as many as any search can leave, so that the heap is
  // compared in the same state each time.
  [[nodiscard]] std::size_t HeapAfterTheLongestPath() {
    if (State() == 1) {
      const Point end = SameCell(Start(), kFirstCorner) ? LastCorner() : kFirstCorner;
      EXPECT_NO_FATAL_FAILURE(Press(end));
    }
    EXPECT_NO_FATAL_FAILURE(Press(kFirstCorner));
    EXPECT_NO_FATAL_FAILURE(Press(LastCorner()));
    EXPECT_EQ(State(), 0) << "the longest path was not found";
    gui_test::Settle();
    return HeapInUse();
  }

  gui_test::CScratchDirectory m_scratch;
  const MapValues m_values = SerpentineMap();
  CMapFrame* m_pFrame = nullptr;
  QTimer m_modalWatch;
  int m_nBoxes = 0;
  std::chrono::milliseconds m_slowest{0};
};

TEST_F(PressStormTest, KeepsTheTwoStatesAnswersAndDoesNotGrowTheHeap) {
  const int presses = StormPresses();
  CPressPicker picker(kSeed, kClientWidth, kClientHeight);
  (void)HeapAfterTheLongestPath();
  std::size_t heapEarly = 0;
  int paths = 0;
  int refusals = 0;
  for (int i = 1; i <= presses; ++i) {
    const int before = State();
    const Point start = Start();
    // A start off the floor would end every later pair in a refusal; those
    // starts have a storm of their own below.
    PressKind kind = PressKind::kOnTheMap;
    Point at = picker.Pick(kind, start);
    if (before == 0) {
      while (!OnFloor(m_values, at)) at = picker.Pick(kind, start);
    } else {
      kind = picker.AnyKind();
      at = picker.Pick(kind, start);
    }
    ASSERT_NO_FATAL_FAILURE(Press(at)) << "press " << i;

    const std::string where = "press " + std::to_string(i) + " at " + Describe(at) + ", " + NameOf(kind) +
                              ", start " + Describe(start);
    if (before == 0) {
      ASSERT_EQ(State(), 1) << where << ": a first press chooses the start";
      ASSERT_EQ(Start().x, at.x) << where;
      ASSERT_EQ(Start().y, at.y) << where;
    } else if (GivesPath(m_values, start, at)) {
      ASSERT_EQ(State(), 0) << where << ": a path, and the pair ends";
      ++paths;
    } else {
      ASSERT_EQ(State(), 1) << where << ": refused, the start stays";
      ASSERT_EQ(Start().x, start.x) << where;
      ASSERT_EQ(Start().y, start.y) << where;
      ++refusals;
    }
    if (i == presses / kFirstMeasureDivisor) heapEarly = HeapAfterTheLongestPath();
  }
  const std::size_t heapLate = HeapAfterTheLongestPath();

  EXPECT_LE(heapLate, heapEarly + kHeapSlack)
      << "the heap grew by " << (heapLate - heapEarly) << " bytes over "
      << presses - presses / kFirstMeasureDivisor << " presses";
  // The storm did what it is for: searches and refusals alike.
  EXPECT_GT(paths, presses / 10);
  EXPECT_GT(refusals, presses / 10);
  std::printf("%d presses: %d paths, %d refusals; heap %zu then %zu bytes; slowest answer %lld ms\n",
              presses, paths, refusals, heapEarly, heapLate, static_cast<long long>(m_slowest.count()));
}

struct StuckStart {
  const char* name;
  Point start;
};

void PrintTo(const StuckStart& stuck, std::ostream* out) { *out << stuck.name; }

class StuckStartStormTest : public PressStormTest, public testing::WithParamInterface<StuckStart> {};

TEST_P(StuckStartStormTest, RefusesEveryLaterPressAndKeepsTheStart) {
  const Point start = GetParam().start;
  ASSERT_NO_FATAL_FAILURE(Press(start));
  ASSERT_EQ(State(), 1);
  CPressPicker picker(kSeed, kClientWidth, kClientHeight);
  for (int i = 1; i <= kStuckPresses; ++i) {
    const PressKind kind = picker.AnyKind();
    const Point at = picker.Pick(kind, start);
    ASSERT_NO_FATAL_FAILURE(Press(at)) << "press " << i;
    ASSERT_EQ(State(), 1) << "press " << i << " at " << Describe(at) << ", " << NameOf(kind);
    ASSERT_EQ(Start().x, start.x);
    ASSERT_EQ(Start().y, start.y);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StuckStartStormTest,
    testing::Values(StuckStart{"InTheBandRightOfTheMap", {648, 100}},
                    StuckStart{"InTheBandBelowTheMap", {100, 488}},
                    StuckStart{"InTheBandCorner", {655, 495}},
                    StuckStart{"JustOutsideTheMap", {700, 300}},
                    StuckStart{"InTheFarCorner", {kClientWidth - 1, kClientHeight - 1}},
                    // Cell (5, 2) is in the first wall.
                    StuckStart{"OnAWall", {88, 40}}),
    [](const testing::TestParamInfo<StuckStart>& info) { return info.param.name; });

}  // namespace
}  // namespace stress_test
