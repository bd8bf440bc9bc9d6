// A search's steps counted by expansions, the push-down a step belongs to,
// and the node being expanded, on a short trace written out by hand.

#include <gtest/gtest.h>

#include <vector>

#include "pathfinder/map_geometry.h"
#include "searches/replay/replay_steps.h"

namespace {

// Cells by letter: d the destination, then a, b, c, e, x.
constexpr std::int32_t d = 100, a = 101, b = 102, c = 103, e = 104, x = 105;

// The expansions stand at steps 1, 4 and 9, and the tables below rest on that. A position counts
// the steps already taken: at position 7, steps 0 to 6 are done and step 7 comes next. Adding or
// moving a row shifts the expected numbers.
const std::vector<TraceEvent> kSteps = {
    {SearchStep::kOpened, d, -1, 0, 9},        // 0
    {SearchStep::kExpanded, d, -1, 0, 0},      // 1
    {SearchStep::kOpened, a, d, 1, 9},         // 2
    {SearchStep::kOpened, b, d, 1, 9},         // 3
    {SearchStep::kExpanded, a, -1, 0, 0},      // 4
    {SearchStep::kOpened, c, a, 2, 9},         // 5
    {SearchStep::kImprovedClosed, a, b, 1, 8}, // 6: a shorter route, pushed down to c and x
    {SearchStep::kPropagated, c, a, 1, 8},     // 7
    {SearchStep::kPropagated, x, c, 2, 8},     // 8
    {SearchStep::kExpanded, b, -1, 0, 0},      // 9
    {SearchStep::kOpened, e, b, 2, 9},         // 10
};

TEST(ReplaySteps, PositionsGoByExpansions) {
  const CExpansionSteps steps(kSteps);
  EXPECT_EQ(steps.Expansions(), 3u);
  // The position stops just short of the next expansion, so what an expansion opens counts with
  // it: after one it is 4, with a and b opened. Zero stays before even the first opening, and a
  // count past the third gives the end, 11.
  const std::pair<std::size_t, std::size_t> after[] = {{0, 0}, {1, 4}, {2, 9}, {3, 11}, {9, 11}};
  for (const auto& [expansions, position] : after) {
    EXPECT_EQ(steps.PositionAfter(expansions), position) << expansions << " expansions";
  }
  // Position 4 still counts one expansion, because step 4 itself is not yet taken.
  const std::pair<std::size_t, std::size_t> before[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {9, 2}, {11, 3}};
  for (const auto& [position, expansions] : before) {
    EXPECT_EQ(steps.ExpansionsBefore(position), expansions) << "position " << position;
  }
  EXPECT_EQ(CExpansionSteps().PositionAfter(3), 0u) << "no steps";
}

TEST(ReplaySteps, APushDownRunsFromTheShorterRouteToItsLastChild) {
  struct Case {
    std::size_t position;
    int first;
    std::vector<std::int32_t> children;
  };
  // At position 7 only step 6 is done, yet both children are expected: the push-down is read ahead
  // to its end.
  const Case cases[] = {
      {0, 0, {}}, {6, 5, {}}, {7, 6, {c, x}}, {8, 6, {c, x}}, {9, 6, {c, x}}, {10, 9, {}}, {11, 10, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "position " << k.position);
    const PushDown push = PushDownAt(kSteps, k.position);
    EXPECT_EQ(push.children, k.children);
    // Without children the row's first step is not compared, so its number there is free.
    if (!k.children.empty()) {
      EXPECT_EQ(push.first, k.first);
    }
  }
}

TEST(ReplaySteps, TheExpandingNodeIsTheOneTakenLast) {
  // At position 1, d is opened but not yet expanded, hence no cell; 99 lies past the trace and
  // answers as its end does.
  const std::pair<std::size_t, std::int32_t> cases[] = {{0, kNoCell}, {1, kNoCell}, {2, d}, {4, d},
                                                          {5, a},      {9, a},       {11, b}, {99, b}};
  for (const auto& [position, cell] : cases) {
    EXPECT_EQ(ExpandingAt(kSteps, position), cell) << "position " << position;
  }
}

}  // namespace
