// The picture of a search part-way, as frames of an animation and the
// explorer's Export Image draw it: the lists as the steps so far leave
// them, the node being expanded framed, the last step's node ringed, and
// the strip counting expansions; at the end, the request's own picture.

#include <QImage>
#include <vector>

#include "gui_support.h"
#include "mark_tables.h"
#include "pathfinder/path_answer.h"
#include "pathfinder/search_cell_recorder.h"
#include "pathfinder/search_counter.h"
#include "pathfinder/search_observer_pair.h"
#include "render/figures_strip.h"
#include "render/replay_picture.h"
#include "render/search_picture.h"
#include "searches/replay/search_trace.h"
#include "searches/search_query.h"
#include "tests/support/maps/known_maps.h"

namespace gui_test {
namespace {

using mark_tables::kBlendRounding;
using mark_tables::kClosedFloor;
using mark_tables::MarkTable;

// The steps of a search as a plain list, counted here on their own.
struct Step {
  bool expansion;
  std::int32_t cell;
  std::int32_t parent;
  bool opened;
};
class CStepList final : public CSearchObserver {
 public:
  void OnOpened(std::int32_t cell, std::int32_t parent, std::int32_t, std::int32_t) override {
    steps.push_back({false, cell, parent, true});
  }
  void OnExpanded(std::int32_t cell) override { steps.push_back({true, cell, -1, false}); }
  void OnImprovedOpen(std::int32_t cell, std::int32_t parent, std::int32_t, std::int32_t) override {
    steps.push_back({false, cell, parent, false});
  }
  void OnImprovedClosed(std::int32_t cell, std::int32_t parent, std::int32_t, std::int32_t) override {
    steps.push_back({false, cell, parent, false});
  }
  void OnPropagated(std::int32_t cell, std::int32_t parent, std::int32_t, std::int32_t) override {
    steps.push_back({false, cell, parent, false});
  }
  std::vector<Step> steps;
};

QPoint TopLeft(std::int32_t cell) { return {TileOfCell(cell).column * kTile, TileOfCell(cell).row * kTile}; }

// The frame of the node being expanded: a black band three pixels wide
// about a square one pixel inside the tile, and over it a yellow one and a
// half wide, (255, 230, 0); on the tile's two outer pixels three quarters
// of the yellow over black, (191, 172, 0). Inside, the tile as its list
// tints it. `except`: the side (a unit step) that the ring's line to it
// crosses, left out.
MarkTable ExpandingFrame(QRgb inside, QPoint except) {
  const QRgb band = qRgb(191, 172, 0);
  constexpr int kBandTolerance = 3;
  MarkTable table = {{{5, 5}, inside, kBlendRounding}, {{10, 11}, inside, kBlendRounding}};
  const struct {
    QPoint side;
    QPoint outer, inner;
  } sides[] = {{{-1, 0}, {0, 8}, {1, 5}}, {{1, 0}, {15, 8}, {14, 5}}, {{0, -1}, {8, 0}, {5, 1}}, {{0, 1}, {8, 15}, {5, 14}}};
  for (const auto& s : sides) {
    if (s.side == except) continue;
    table.push_back({s.outer, band, kBandTolerance});
    table.push_back({s.inner, band, kBandTolerance});
  }
  return table;
}

// The ring of the last step: radius 0.3 of a tile, two pixels wide, about
// the tile's centre, whole on the pixels four to five from it, on the side
// away from its line to the parent.
MarkTable StepRing(QRgb colour, QPoint towardParent) {
  constexpr int kRingTolerance = 8;
  const QPoint away = -towardParent;
  // The pixel four to five pixels from the centre (8, 8) along `away`.
  const auto at = [](int d) { return d > 0 ? 8 + 4 : d < 0 ? 8 - 5 : 7; };
  if (away.x() != 0 && away.y() != 0) {
    // Along a diagonal: the pixel 3 to 4 out each way.
    return {{{away.x() > 0 ? 11 : 4, away.y() > 0 ? 11 : 4}, colour, kRingTolerance}};
  }
  return {{{at(away.x()), at(away.y())}, colour, kRingTolerance}};
}

QPoint StepBetween(std::int32_t from, std::int32_t to) {
  return {TileOfCell(to).column - TileOfCell(from).column, TileOfCell(to).row - TileOfCell(from).row};
}

class StepPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    const CSearchGrid grid(m_map);
    CDistanceTables tables(grid);
    CSearchQuery query(grid, tables);
    CSearchObserverPair both(m_trace, m_list);
    // Around the wall's end: from (2, 4) to (9, 4).
    m_answer = query.Ask({}, 2 * kTile + 8, 4 * kTile + 8, 9 * kTile + 8, 4 * kTile + 8, &both);
    ASSERT_TRUE(m_answer.found);
  }

  // The steps up to the (k + 1)-th expansion.
  [[nodiscard]] std::vector<Step> Before(std::size_t expansion) const {
    std::vector<Step> before;
    std::size_t seen = 0;
    for (const Step& step : m_list.steps) {
      if (step.expansion && seen++ == expansion) break;
      before.push_back(step);
    }
    return before;
  }

  MapValues m_map = test_map::ColumnFiveWall();
  CSearchTrace m_trace;
  CStepList m_list;
  PathAnswer m_answer;
};

TEST_F(StepPictureTest, FramesTheExpandingNodeAndRingsTheLastStep) {
  CReplayPictures pictures(m_map, m_answer, m_trace);
  for (const std::size_t k : {1u, 2u, 5u, 9u}) {
    SCOPED_TRACE(testing::Message() << "after " << k << " expansions");
    const std::vector<Step> before = Before(k);
    ASSERT_FALSE(before.empty());
    std::int32_t expanding = -1;
    for (const Step& step : before) {
      if (step.expansion) expanding = step.cell;
    }
    const Step& last = before.back();
    ASSERT_FALSE(last.expansion) << "an expansion that opened nothing";
    const QImage picture = pictures.AfterExpansions(k);
    const QPoint ringSide = StepBetween(expanding, last.cell);
    if (expanding != m_answer.cells.destination) {
      EXPECT_EQ(mark_tables::CheckMark(picture, TopLeft(expanding), ExpandingFrame(kClosedFloor, ringSide)), "");
    }
    const QRgb ring = last.opened ? qRgb(0, 190, 255) : qRgb(140, 60, 255);
    EXPECT_EQ(mark_tables::CheckMark(picture, TopLeft(last.cell), StepRing(ring, StepBetween(last.cell, last.parent))), "");
    // No path before the end, and the strip counts expansions.
    PathAnswer soFar = m_answer;
    soFar.path.clear();
    CSearchCellRecorder cells;
    CSearchCounter counter;
    CSearchObserverPair both(cells, counter);
    m_trace.ReplayStepsInto(both, 0, before.size());
    soFar.counts = counter.Counts();
    const StripStep step{static_cast<std::int32_t>(k), m_answer.counts.expanded, StripStep::Unit::kExpansions};
    const QImage unmarked = RenderSearchPicture(m_map, soFar, cells, {}, &step);
    EXPECT_EQ(FirstDifference(picture, unmarked, QRect(0, kMapPictureHeight, kPictureWidth, kFiguresStripHeight)), "")
        << "the strip of the step";
  }
}

TEST_F(StepPictureTest, TheEndIsTheRequestsOwnPicture) {
  CReplayPictures pictures(m_map, m_answer, m_trace);
  CSearchCellRecorder cells;
  m_trace.ReplayInto(cells);
  const QImage end = RenderSearchPicture(m_map, m_answer, cells);
  EXPECT_EQ(FirstDifference(pictures.AfterExpansions(static_cast<std::size_t>(m_answer.counts.expanded)), end,
                            end.rect()),
            "");
  EXPECT_EQ(FirstDifference(pictures.AfterExpansions(1000000), end, end.rect()), "") << "beyond the end";
  // Backward after forward: the same picture as made afresh.
  const QImage third = CReplayPictures(m_map, m_answer, m_trace).AfterExpansions(3);
  EXPECT_EQ(FirstDifference(pictures.AfterExpansions(3), third, third.rect()), "");
}

}  // namespace
}  // namespace gui_test
