// Costs of whole units and units of the square root of two, ordered
// exactly: pairs whose values lie closer together than any rounding would
// tell apart, signs both ways, and equal costs equal part for part.

#include <gtest/gtest.h>

#include <compare>

#include "searches/step_cost.h"

namespace {

struct Ordered {
  const char* name;
  PathCost a, b;
  std::strong_ordering order;  // a against b
};

TEST(PathCost, OrdersExactlyWhereValuesAlmostMeet) {
  const Ordered cases[] = {
      {"whole against whole", {5, 0}, {7, 0}, std::strong_ordering::less},
      {"roots against roots", {0, 3}, {0, 2}, std::strong_ordering::greater},
      {"equal part for part", {2, 1}, {2, 1}, std::strong_ordering::equal},
      {"a straight step against a diagonal", {1, 0}, {0, 1}, std::strong_ordering::less},
      {"985 diagonals just pass 1393 straight, by 0.00036", {1393, 0}, {0, 985}, std::strong_ordering::less},
      {"and fall short of 1394", {1394, 0}, {0, 985}, std::strong_ordering::greater},
      {"mixed parts", {3, 1}, {1, 2}, std::strong_ordering::greater},
      {"8119 against 5741 diagonals, 6e-5 apart", {8119, 0}, {0, 5741}, std::strong_ordering::less},
      {"the same beside more of each", {8119 + 40, 7}, {40, 5741 + 7}, std::strong_ordering::less},
      {"a million against 707107 diagonals", {1000000, 0}, {0, 707107}, std::strong_ordering::less},
      {"an excess, positive", {7, -2}, {0, 0}, std::strong_ordering::greater},
      {"an excess below nothing", {-3, 2}, {0, 0}, std::strong_ordering::less},
      {"both parts larger", {4, 4}, {3, 3}, std::strong_ordering::greater},
  };
  for (const Ordered& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a <=> c.b, c.order);
    EXPECT_EQ(c.b <=> c.a, 0 <=> (c.a <=> c.b)) << "the other way round";
    // Where the order is strict, the values keep it too.
    if (c.order != std::strong_ordering::equal) {
      EXPECT_EQ(c.a.Value() < c.b.Value(), c.order < 0);
    }
  }
}

TEST(PathCost, AddsPartByPartAndStandsForWholeNumbers) {
  EXPECT_EQ(PathCost(2, 1) + PathCost(3, 4), PathCost(5, 5));
  EXPECT_EQ(PathCost(2, 1) - PathCost(3, 4), PathCost(-1, -3));
  EXPECT_EQ(PathCost(7), PathCost(7, 0));
  EXPECT_EQ(PathCost(4).Value(), 4.0);
}

}  // namespace
