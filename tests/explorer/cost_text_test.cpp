// Costs in the panels' words: whole numbers bare, fractions never passed
// off as whole, neighbours that differ never alike, equals always alike,
// and the exact value without an exponent.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "explorer/panels/cost_text.h"

namespace explorer_test {
namespace {

TEST(CostText, WritesWholeNumbersBareAndFractionsToTheirPlaces) {
  struct Case {
    double cost;
    const char* text;
  };
  // 12.001 must read "12.00", not "12": the places tell that it isn't whole. Whole numbers such as
  // 604672 and -50 get none.
  const Case cases[] = {
      {0, "0"},         {12, "12"},         {604672, "604672"},   {3.41421356, "3.41"},
      {12.001, "12.00"}, {-50, "-50"},       {42.215, "42.22"},   {1e7 + 0.5, "10000000.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(CostText(c.cost), QString::fromLatin1(c.text)) << c.cost;
}

TEST(CostText, ExactTextReadsBackWithoutAnExponent) {
  // 1e7 and 1e-5 are sizes that short number formats tend to write with an exponent. Reading back
  // must give the very same double, so no digit that matters may be cut.
  for (const double cost : {0.1, 1e7, 42.21320343559643, std::sqrt(2.0), 1e-5}) {
    const QString text = ExactCostText(cost);
    EXPECT_FALSE(text.contains(QLatin1Char('e'))) << text.toStdString();
    EXPECT_EQ(text.toDouble(), cost) << text.toStdString();
  }
}

TEST(CostText, NeighboursThatDifferNeverReadAlikeAndEqualsAlways) {
  struct Case {
    const char* name;
    std::vector<double> costs;
    std::vector<const char*> texts;
  };
  // At two places 42.2132 and 42.2141 would both read "42.21", so each gets a third, while 42.38
  // keeps two. Of the equal pair, the second has only 42.38 after it, yet takes three places like
  // its twin.
  const Case cases[] = {
      {"whole numbers", {5, 5, 6}, {"5", "5", "6"}},
      {"apart at two places", {42.21, 42.38, 42.56}, {"42.21", "42.38", "42.56"}},
      {"alike at two places", {42.2132, 42.2141, 42.38}, {"42.213", "42.214", "42.38"}},
      {"a run of equals takes its most places", {42.2132, 42.2141, 42.2141, 42.38},
       {"42.213", "42.214", "42.214", "42.38"}},
      {"a whole number beside a fraction that rounds to it", {12, 12.001}, {"12", "12.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<QString> texts = DistinctCostTexts(c.costs);
    // Stops on a wrong size, as the loop below indexes both lists together.
    ASSERT_EQ(texts.size(), c.texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], QString::fromLatin1(c.texts[i])) << i;
  }
  // Two doubles a step apart still read apart.
  const double a = 42.21320343559643;
  // nextafter gives the closest larger double, the hardest pair to tell apart.
  const std::vector<QString> close = DistinctCostTexts({a, std::nextafter(a, 100.0)});
  EXPECT_NE(close[0], close[1]);
}

}  // namespace
}  // namespace explorer_test
