// The frames of an animation: which expansions each shows and how long it
// lasts, one table row per pace.

#include <gtest/gtest.h>

#include <vector>

#include "searches/replay/animation_pace.h"

namespace {

struct PlanCase {
  const char* name;
  std::size_t expansions;
  AnimationPace pace;
  std::vector<std::size_t> shown;  // the expansions each frame shows
  std::vector<int> delays;         // hundredths of a second
};

TEST(FramePlan, FramesAndDelaysFollowThePace) {
  const PlanCase cases[] = {
      {"every expansion at 20 a second, the end held 3 s", 3, {}, {0, 1, 2, 3}, {5, 5, 5, 300}},
      {"one in two, the end always kept", 5, {20, 2, 1.5, true}, {0, 2, 4, 5}, {5, 5, 5, 150}},
      {"one in ten beyond the end", 4, {20, 10, 1, true}, {0, 4}, {5, 100}},
      {"a third of a second", 3, {3, 1, 2, true}, {0, 1, 2, 3}, {33, 34, 33, 200}},
      {"held no longer than the others", 2, {30, 1, 0, true}, {0, 1, 2}, {3, 4, 3}},
      {"the fastest", 1, {50, 1, 0, false}, {0, 1}, {2, 2}},
      {"no expansion: the one picture, held", 0, {}, {0}, {300}},
      {"the longest hold", 1, {20, 1, 655.35, true}, {0, 1}, {5, 65535}},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CFramePlan plan(c.expansions, c.pace);
    std::vector<std::size_t> shown;
    std::vector<int> delays;
    for (std::size_t frame = 0; frame < plan.Frames(); ++frame) {
      shown.push_back(plan.ExpansionsOf(frame));
      delays.push_back(plan.DelayOf(frame));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(delays, c.delays);
  }
}

TEST(FramePlan, ALongAnimationKeepsItsPace) {
  // 1000 frames at 30 a second last 33⅓ s: the rounding never adds up.
  const CFramePlan plan(999, {30, 1, 0, true});
  long total = 0;
  for (std::size_t frame = 0; frame < plan.Frames(); ++frame) total += plan.DelayOf(frame);
  EXPECT_EQ(plan.Frames(), 1000u);
  EXPECT_EQ(total, 3333);
}

}  // namespace
