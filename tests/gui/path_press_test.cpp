// Pairs of left presses: start, destination, and the line through the
// centres of the path's cells.

#include <QWidget>

#include "gui_support.h"
#include "map_frame_test_access.h"
#include "test_probe.h"

namespace gui_test {
namespace {

using Access = CMapFrameTestAccess;

// Presses the frame and reads back its start fields, its pixels, its invalid region and the
// presses that reached the default handling. A first press stores the start and requests a
// repaint; a second one draws the path and clears the flag, or is refused and leaves the start for
// another try. Settle between presses carries out the pending repaint, so that the next check sees
// the effect of the next press alone.
class PathPressTest : public MapFrameTest {
 protected:
  [[nodiscard]] QRect ClientRect() const { return test_probe::ClientWidget(*m_pFrame)->rect(); }
  [[nodiscard]] bool RepaintRequested() const {
    return !test_probe::InvalidRegion(*m_pFrame).isEmpty();
  }
  CDefaultHandlingLog m_log;
};

TEST_F(PathPressTest, FirstPressStoresTheRawStartAndAsksForAFullErasedRepaint) {
  Open();
  const QImage before = Surface();
  m_log.Clear();
  Press({3, 5}, Qt::ShiftModifier);

  EXPECT_EQ(Access::StartChosen(*m_pFrame), 1);
  // The start is kept in raw pixels, neither divided into cell (0, 0) nor moved to its centre (8,
  // 8).
  EXPECT_EQ(Access::Start(*m_pFrame).x, 3);
  EXPECT_EQ(Access::Start(*m_pFrame).y, 5);
  // Read before any Settle, which would paint the area and so empty the region.
  EXPECT_EQ(test_probe::InvalidRegion(*m_pFrame), QRegion(ClientRect())) << "the whole client area";
  EXPECT_EQ(FirstDifference(Surface(), before, before.rect()), "") << "nothing drawn at once";
  const auto presses = m_log.Of(WM_LBUTTONDOWN);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].flags, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(presses[0].point.x, 3);
  EXPECT_EQ(presses[0].point.y, 5);
}

TEST_F(PathPressTest, OpenMapDrawsTheFourPointLineAtOnceAndTheNextPressErasesIt) {
  Open();
  const QImage clean = Surface();
  Press({3, 5});
  Settle();
  m_log.Clear();
  // 60 / 16 = 3 and 12 / 16 = 0, so the destination is cell (3, 0) and the path runs through four
  // cells.
  Press({60, 12});

  EXPECT_EQ(Access::StartChosen(*m_pFrame), 0);
  EXPECT_FALSE(RepaintRequested()) << "the line is drawn at once, no repaint";
  const QImage drawn = Surface();
  // Through (8, 8), (24, 8), (40, 8), (56, 8): one black pixel row.
  for (int x = 8; x <= 56; ++x) EXPECT_EQ(drawn.pixel(x, 8), kBlack) << "x " << x;
  QImage rest = drawn.copy();
  // Puts the clean pixels back under the 49 expected ones; whatever still differs was drawn where
  // it should not be.
  for (int x = 8; x <= 56; ++x) rest.setPixel(x, 8, clean.pixel(x, 8));
  EXPECT_EQ(FirstDifference(rest, clean, clean.rect()), "") << "one pixel wide, nothing else drawn";
  const auto presses = m_log.Of(WM_LBUTTONDOWN);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].flags, MK_LBUTTON);
  EXPECT_EQ(presses[0].point.x, 60);
  EXPECT_EQ(presses[0].point.y, 12);

  // The pair is complete, so this third press is a new start, and its erasing repaint removes the
  // line.
  Press({200, 300});
  EXPECT_EQ(Access::StartChosen(*m_pFrame), 1);
  EXPECT_EQ(Access::Start(*m_pFrame).x, 200);
  EXPECT_TRUE(RepaintRequested());
  Settle();
  EXPECT_EQ(FirstDifference(Surface(), clean, clean.rect()), "") << "no trace of the line";
}

TEST_F(PathPressTest, ADiagonalPathIsOneLineThroughTheCellCentres) {
  // Cells (1, 0) and (0, 1) blocked: from (0, 0) to (1, 1) the single diagonal step.
  Open(OpenMap({{1, 0}, {0, 1}}));
  Press({8, 8});
  Settle();
  Press({24, 24});
  const QImage drawn = Surface();
  for (int d = 8; d <= 24; ++d) EXPECT_EQ(drawn.pixel(d, d), kBlack) << "at " << d;
  // A path by way of cell (1, 0) would have blackened (9, 8) on its way from (8, 8) to (24, 8).
  EXPECT_NE(drawn.pixel(9, 8), kBlack);
}

struct Refusal {
  const char* name;
  std::vector<Cell> blocked;
  Point start;
  Point destination;
  bool laterPressDraws;  // the start stays usable for the press at (60, 12)
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

// PathPressTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RefusedPressTest : public PathPressTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedPressTest, DrawsNothingKeepsTheStartAndHandsThePressOn) {
  const Refusal& refusal = GetParam();
  Open(OpenMap(refusal.blocked));
  Press(refusal.start);
  // Without this the first press's own repaint request would still be pending when
  // RepaintRequested is checked below.
  Settle();
  const QImage before = Surface();
  m_log.Clear();

  Press(refusal.destination);
  EXPECT_EQ(Access::StartChosen(*m_pFrame), 1);
  EXPECT_EQ(Access::Start(*m_pFrame).x, refusal.start.x);
  EXPECT_EQ(Access::Start(*m_pFrame).y, refusal.start.y);
  EXPECT_FALSE(RepaintRequested());
  Settle();
  EXPECT_EQ(FirstDifference(Surface(), before, before.rect()), "") << "nothing drawn";
  const auto presses = m_log.Of(WM_LBUTTONDOWN);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].point.x, refusal.destination.x);
  EXPECT_EQ(presses[0].point.y, refusal.destination.y);

  // The next press is again a destination for the same start.
  Press({60, 12});
  Settle();
  EXPECT_EQ(Access::StartChosen(*m_pFrame), refusal.laterPressDraws ? 0 : 1);
  // (40, 8) is the centre of cell (2, 0), on the line from cell (0, 0) to cell (3, 0).
  EXPECT_EQ(Surface().pixel(40, 8) == kBlack, refusal.laterPressDraws);
  // The log was cleared before the refused press, so it holds that one and this one, drawn or not.
  EXPECT_EQ(m_log.Of(WM_LBUTTONDOWN).size(), 2u);
}

// (14, 1) is still in cell (0, 0), and (165, 170) is in the blocked cell (10, 10). The band
// presses fall in column 40 or row 30, one past the last. With the start itself blocked, the later
// press finds no path either. The names become part of the test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Presses, RefusedPressTest,
    testing::Values(Refusal{"SameCell", {}, {3, 5}, {14, 1}, true},
                    Refusal{"BlockedDestination", {{10, 10}}, {3, 5}, {165, 170}, true},
                    Refusal{"BandRightOfTheMap", {}, {3, 5}, {645, 100}, true},
                    Refusal{"BandBelowTheMap", {}, {3, 5}, {100, 490}, true},
                    Refusal{"BandCorner", {}, {3, 5}, {655, 495}, true},
                    Refusal{"StartOnABlockedCell", {{0, 0}}, {3, 5}, {300, 300}, false}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(PathPressTest, PressesFarOutsideTheMapAreRefusedLikeTheBand) {
  Open();
  Press({3, 5});
  Settle();
  const QImage before = Surface();
  // The last pixel inside the client area, the farthest a press can land from the map's origin.
  Press({ClientRect().width() - 1, ClientRect().height() - 1});
  EXPECT_EQ(Access::StartChosen(*m_pFrame), 1);
  EXPECT_EQ(FirstDifference(Surface(), before, before.rect()), "");
}

}  // namespace
}  // namespace gui_test
