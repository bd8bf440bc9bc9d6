// The priority a view needs to list a textbook search's frontier in the
// search's own order: what the observer reports rounded, and what decides
// which cell the search takes next (least priority, the one pushed first
// among equals).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <tuple>

#include "search_cases.h"
#include "searches/frontier_priority.h"
#include "tests/support/maps/random_search.h"

namespace search_test {
namespace {

// Keeps the frontier as a view would from the events and FrontierPriority,
// and checks every event against it.
class CFrontierCheck : public CSearchObserver {
 public:
  CFrontierCheck(const SearchChoice& choice, std::int32_t goal) : m_choice(choice), m_nGoal(goal) {}

  void OnOpened(std::int32_t cell, std::int32_t, std::int32_t g, std::int32_t f) override { Put(cell, g, f); }
  void OnImprovedOpen(std::int32_t cell, std::int32_t, std::int32_t g, std::int32_t f) override { Put(cell, g, f); }
  void OnExpanded(std::int32_t cell) override {
    ASSERT_FALSE(m_frontier.empty());
    EXPECT_EQ(m_frontier.begin()->second, cell) << "expanded another cell than the frontier's first";
    std::erase_if(m_frontier, [&](const auto& entry) { return entry.second == cell; });
    ++m_nExpanded;
  }
  [[nodiscard]] int Expanded() const { return m_nExpanded; }

 private:
  void Put(std::int32_t cell, std::int32_t g, std::int32_t f) {
    const double priority = FrontierPriority(m_choice, cell, g, m_nGoal);
    // The observer's f is held within its range; past it only the priority orders.
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(std::lround(std::min(priority, kHighest)), f) << "cell " << cell;
    std::erase_if(m_frontier, [&](const auto& entry) { return entry.second == cell; });
    m_frontier.emplace(std::pair(priority, m_nOrder++), cell);
  }

  SearchChoice m_choice;
  std::int32_t m_nGoal;
  std::map<std::pair<double, int>, std::int32_t> m_frontier;  // by priority, then push order
  int m_nOrder = 0;
  int m_nExpanded = 0;
};

TEST(FrontierPriority, IsTheReportedFAndOrdersTheFrontierAsTheSearchTakesIt) {
  std::mt19937 random(20260301);
  SearchArrays arrays;
  for (int i = 0; i < 40; ++i) {
    const test_map::RandomSearch request = test_map::DrawRandomSearch(random, 10 + 5 * (i % 6));
    const SearchMap map(request.map);
    for (SearchChoice choice : EveryTextbookChoice()) {
      SCOPED_TRACE(testing::Message() << "search " << i << ", " << DescribeSearch(choice));
      // The search runs from the request's destination to its start.
      CFrontierCheck check(choice, CellOf({request.from.column, request.from.row}));
      static_cast<void>(RunChoice(map, choice, request.from, request.to, arrays, check));
      EXPECT_GT(check.Expanded(), 0);
    }
  }
}

// Between the map's farthest corners, with the estimate that grows fastest,
// the largest weight a user may give leaves every f whole and in range.
class CHeldF : public CSearchObserver {
 public:
  void OnOpened(std::int32_t, std::int32_t, std::int32_t, std::int32_t f) override { m_nHighest = std::max(m_nHighest, f); }
  std::int32_t m_nHighest = 0;
};

TEST(FrontierPriority, AtTheLargestWeightNoFReachesTheEndOfItsRange) {
  const SearchMap map(MapValues{});
  SearchArrays arrays;
  for (const EstimateKind estimate : AllEstimateKinds()) {
    SCOPED_TRACE(EstimateName(estimate));
    const SearchChoice choice{SearchKind::kAStar, estimate, kMaxWeight};
    CHeldF held;
    const Cell corner{0, 0}, opposite{kMapColumns - 1, kMapRows - 1};
    EXPECT_FALSE(RunChoice(map, choice, corner, opposite, arrays, held).empty());
    const double farthest = FrontierPriority(choice, CellOf({opposite.column, opposite.row}), 0,
                                             CellOf({corner.column, corner.row}));
    EXPECT_GE(held.m_nHighest, std::lround(farthest)) << "the far corner's f was not reported";
    // Far from the end of the range, where f would be held, and every f
    // exactly as the search ordered (the frontier check above sees to that).
    EXPECT_LT(held.m_nHighest, std::numeric_limits<std::int32_t>::max() / 2) << "f comes near the end of its range";
  }
}

TEST(FrontierPriority, IsNothingForTheWindowProgramsSearch) {
  EXPECT_EQ(FrontierPriority({SearchKind::kZandrel}, CellOf({3, 4}), 7, CellOf({20, 20})), 0);
}

}  // namespace
}  // namespace search_test
