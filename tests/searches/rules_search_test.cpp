// The searches under every rule set a learner may choose, against the
// tests' own plain Dijkstra on seeded random maps with random tile costs:
// each search that claims the least cost finds it, breadth-first the
// fewest steps, every path is legal under its rules (no forbidden
// diagonal, no blocked tile, no tile twice), a path is found exactly when
// a route exists, and what a search counts as its cost is its path's.

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "pathfinder/random_map.h"
#include "search_cases.h"
#include "searches/distance_tables.h"
#include "searches/frontier_priority.h"
#include "searches/grid_moves.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/least_cost.h"

namespace search_test {
namespace {

using test_map::CLeastCost;
using test_map::ExactCost;

ExactCost Exact(PathCost cost) { return {cost.units, cost.roots}; }

// A map of walls of every digit, so that tile costs give some of them a
// price, and two ends passable under the rules.
struct RuledRequest {
  MapValues map;
  Cell from, to;
};

std::optional<RuledRequest> DrawRequest(std::mt19937& random, const SearchRules& rules, int density) {
  RuledRequest request{RandomMap(random, density, kAnyWallValue), {}, {}};
  const CSearchGrid grid(request.map);
  const std::vector<std::int32_t>& passable = grid.MovesUnder(rules)->PassableCells();
  if (passable.size() < 2) return std::nullopt;
  std::uniform_int_distribution<std::size_t> any(0, passable.size() - 1);
  request.from = TileOfCell(passable[any(random)]);
  do {
    request.to = TileOfCell(passable[any(random)]);
  } while (request.to == request.from);
  return request;
}

// What the route costs and how many steps it takes, by the reference's
// reckoning; a failure where any step is not one the rules allow.
ExactCost ExpectLegalRoute(const std::vector<Cell>& route, const MapValues& map, const test_map::WalkRules& rules,
                           Cell from, Cell to) {
  ExactCost cost;
  EXPECT_EQ(route.front(), from);
  EXPECT_EQ(route.back(), to);
  std::set<std::pair<int, int>> crossed;
  for (std::size_t i = 0; i < route.size(); ++i) {
    EXPECT_TRUE(crossed.insert({route[i].column, route[i].row}).second) << "step " << i << " crosses a tile again";
    if (i == 0) continue;
    EXPECT_TRUE(test_map::MayStep(map, rules, route[i - 1], route[i]))
        << "step " << i << " from " << route[i - 1].column << "," << route[i - 1].row << " to " << route[i].column
        << "," << route[i].row << " is not allowed";
    const ExactCost step = test_map::CostOfStep(map, rules, route[i - 1], route[i]);
    cost.units += step.units;
    cost.roots += step.roots;
  }
  return cost;
}

TEST(SearchesUnderRules, EachFindsALegalPathAndTheOnesThatClaimItTheLeastCost) {
  std::mt19937 random(20260329);
  SearchArrays arrays;
  for (int i = 0; i < 24; ++i) {
    for (const SearchRules& rules : EveryRuleSet(random)) {
      const std::optional<RuledRequest> request = DrawRequest(random, rules, 15 + 2 * (i % 10));
      if (!request) continue;
      const SearchMap map(request->map);
      const test_map::WalkRules walk = WalkRulesOf(rules);
      const CLeastCost reference(request->map, walk, request->from);
      const std::optional<ExactCost> least = reference.CostTo(request->to);
      for (const SearchChoice& choice : ChoicesUnder(rules)) {
        SCOPED_TRACE(testing::Message() << "map " << i << ", " << DescribeSearchAndRules(choice) << ", from "
                                        << request->from.column << "," << request->from.row << " to "
                                        << request->to.column << "," << request->to.row);
        const std::vector<Cell> route = RunChoice(map, choice, request->from, request->to, arrays, NoSearchObserver());
        ASSERT_EQ(!route.empty(), least.has_value()) << "a path exactly when a route exists";
        if (route.empty()) continue;
        const ExactCost cost = ExpectLegalRoute(route, request->map, walk, request->from, request->to);
        EXPECT_FALSE(Cheaper(cost, *least)) << "no path beats the least cost";
        if (FindsTheLeastCost(choice)) {
          EXPECT_EQ(cost, *least) << "cost " << cost.units << " + " << cost.roots << " sqrt2 against " << least->units
                                  << " + " << least->roots << " sqrt2";
        }
        if (CountsSteps(choice.kind)) {
          EXPECT_EQ(static_cast<std::int32_t>(route.size()) - 1, reference.StepsTo(request->to)) << "the fewest steps";
        } else if (!IsBidirectional(choice.kind)) {
          const std::int32_t start = CellOf(request->from);
          EXPECT_EQ(Exact(arrays.costSoFar[static_cast<std::size_t>(start)]), cost) << "the cost counted is the path's";
        }
      }
    }
  }
}

TEST(SearchesUnderRules, TheTablesHoldTheFewestStepsAndTheLeastCosts) {
  std::mt19937 random(404);
  for (int i = 0; i < 6; ++i) {
    for (const SearchRules& rules : EveryRuleSet(random)) {
      const std::optional<RuledRequest> request = DrawRequest(random, rules, 30);
      if (!request) continue;
      const SearchMap map(request->map);
      CDistanceTables tables(map.grid);
      CRuleTables& under = tables.Under(rules);
      ASSERT_EQ(&under, &tables.Under(rules)) << "one set of tables per rule set";
      const std::vector<std::int32_t>& passable = under.Moves().PassableCells();
      std::uniform_int_distribution<std::size_t> any(0, passable.size() - 1);
      // A few starts, each with the reference's costs to every tile, and a
      // few destinations each, whose tables the requests make.
      for (int start = 0; start < 4; ++start) {
        const std::int32_t from = passable[any(random)];
        const CLeastCost reference(request->map, WalkRulesOf(rules), TileOfCell(from));
        for (int end = 0; end < 6; ++end) {
          const std::int32_t to = passable[any(random)];
          SCOPED_TRACE(testing::Message() << "map " << i << " under " << DescribeRules(rules) << ", cells " << from
                                          << " to " << to);
          const std::optional<PathCost> cost = under.LeastCost(from, to);
          const std::optional<ExactCost> expected = reference.CostTo(TileOfCell(to));
          ASSERT_EQ(cost.has_value(), expected.has_value());
          if (cost) {
            EXPECT_EQ(Exact(*cost), *expected);
          }
          EXPECT_EQ(under.Steps(from, to), reference.StepsTo(TileOfCell(to)));
        }
      }
    }
  }
}

// Jump point search skips so much that a slip in what it may skip shows
// only on some maps: many of them, from open floor to crowded.
TEST(SearchesUnderRules, JumpPointSearchFindsTheLeastCostOnManyMaps) {
  std::mt19937 random(1618);
  SearchArrays arrays;
  const SearchChoice jps{SearchKind::kJumpPoint, {}, 1.0, JumpPointRules()};
  const test_map::WalkRules walk = WalkRulesOf(JumpPointRules());
  for (int i = 0; i < 150; ++i) {
    const std::optional<RuledRequest> request = DrawRequest(random, JumpPointRules(), 5 * (i % 10));
    if (!request) continue;
    SCOPED_TRACE(testing::Message() << "map " << i << " from " << request->from.column << "," << request->from.row
                                    << " to " << request->to.column << "," << request->to.row);
    const SearchMap map(request->map);
    const std::optional<ExactCost> least = CLeastCost(request->map, walk, request->from).CostTo(request->to);
    const std::vector<Cell> route = RunChoice(map, jps, request->from, request->to, arrays, NoSearchObserver());
    ASSERT_EQ(!route.empty(), least.has_value());
    if (least) {
      EXPECT_EQ(ExpectLegalRoute(route, request->map, walk, request->from, request->to), *least);
    }
  }
}

// From (2,1) back to (0,0) on open floor the destination's side reaches
// (1,0) and (1,1) first; the start's side then meets it at (1,0), the first
// neighbour it tries, and at (1,1), as cheap: the first meeting stands.
TEST(SearchesUnderRules, AmongEqualMeetingsTheOneMetFirstStands) {
  const SearchMap map(test_map::OpenMap());
  SearchArrays arrays;
  for (const SearchChoice& choice : {SearchChoice{SearchKind::kBidirectionalBfs},
                                     SearchChoice{SearchKind::kBidirectionalAStar, EstimateKind::kChebyshev}}) {
    SCOPED_TRACE(DescribeSearch(choice));
    EXPECT_EQ(RunChoice(map, choice, {0, 0}, {2, 1}, arrays, NoSearchObserver()),
              (std::vector<Cell>{{0, 0}, {1, 0}, {2, 1}}));
    EXPECT_EQ(arrays.meeting, CellOf({1, 0}));
  }
}

// An estimate that claims never to overestimate stays at or below the least
// cost from every tile; one that does not claim it overestimates somewhere
// on open floor, where routes are cheapest.
TEST(SearchesUnderRules, AnEstimateNeverOverestimatesExactlyWhenItSaysSo) {
  std::mt19937 random(88);
  const MapValues open = test_map::OpenMap();
  for (const SearchRules& rules : EveryRuleSet(random)) {
    const Cell goal{20, 15};
    const CLeastCost reference(open, WalkRulesOf(rules), goal);
    for (const EstimateKind estimate : AllEstimateKinds()) {
      SCOPED_TRACE(testing::Message() << EstimateName(estimate) << " under " << DescribeRules(rules));
      const SearchChoice choice{SearchKind::kAStar, estimate, 1.0, rules};
      bool over = false;
      for (int row = 10; row <= 20; ++row) {
        for (int column = 14; column <= 26; ++column) {
          const ExactCost least = *reference.CostTo({column, row});
          const double value = static_cast<double>(least.units) + static_cast<double>(least.roots) * std::numbers::sqrt2;
          over = over || FrontierEstimate(choice, CellOf({column, row}), CellOf(goal)) > value + 1e-9;
        }
      }
      EXPECT_EQ(over, !NeverOverestimates(estimate, rules));
    }
  }
}

}  // namespace
}  // namespace search_test
