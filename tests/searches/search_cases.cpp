/*
 * Builds the inputs the search tests loop over, runs searches on them and puts the results in a
 * form that can be compared. Choices and rule sets are plain values; a test pairs them with a map
 * and passes both to a runner. The textbook runner leaves its working figures in arrays the caller
 * owns, while the two that ask the pathfinder attach an observer, make the request and detach it
 * again. Random inputs come from a generator advanced in a fixed order, so adding a draw shifts
 * the ones after it.
 */
#include "search_cases.h"

#include <optional>
#include <random>

#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/random_search.h"

namespace search_test {

// Rules are left at their defaults. Each estimate adds five A* choices and one greedy. Weight 0
// takes the estimate out of the A* priority, and 1e6 lets it all but drown the cost so far.
std::vector<SearchChoice> EveryTextbookChoice() {
  std::vector<SearchChoice> choices = {{SearchKind::kBreadthFirst}, {SearchKind::kDijkstra}};
  for (const EstimateKind estimate : AllEstimateKinds()) {
    for (const double weight : {0.0, 0.5, 1.0, 2.0, 1e6}) {
      choices.push_back({SearchKind::kAStar, estimate, weight});
    }
    choices.push_back({SearchKind::kGreedy, estimate});
  }
  return choices;
}

// Gives 14 sets: three corner rules by two diagonal costs, each plain and with terrain, then four
// moves both ways. Terrain is drawn afresh on each call, so a loop over maps meets new costs.
std::vector<SearchRules> EveryRuleSet(std::mt19937& random) {
  std::vector<SearchRules> sets;
  const auto withTerrain = [&random](SearchRules rules) {
    // A few digits made passable, each at its own cost, some dear.
    std::uniform_int_distribution<int> digit(1, 9), cost(1, 12);
    // The same digit may come up twice, the later cost replacing the earlier, so one to four
    // digits become passable. A draw of 12 stands for 1000, dear enough to make long detours pay.
    // Digit 0 is never drawn, and floor keeps its cost of 1.
    for (int i = 0; i < 4; ++i) {
      const int drawn = cost(random);
      rules.tileCosts[static_cast<std::size_t>(digit(random))] = static_cast<std::uint16_t>(drawn == 12 ? 1000 : drawn);
    }
    return rules;
  };
  for (const CornerRule corners : {CornerRule::kCut, CornerRule::kNoSqueeze, CornerRule::kNoCut}) {
    for (const DiagonalCost diagonal : {DiagonalCost::kOne, DiagonalCost::kSqrt2}) {
      const SearchRules rules{MoveSet::kEight, corners, diagonal, {1}};
      sets.push_back(rules);
      sets.push_back(withTerrain(rules));
    }
  }
  sets.push_back({MoveSet::kFour, CornerRule::kCut, DiagonalCost::kOne, {1}});
  // The lambda takes its rules by value, so the reference from back() is done with before
  // push_back can move the elements.
  sets.push_back(withTerrain(sets.back()));
  return sets;
}

std::vector<SearchChoice> ChoicesUnder(const SearchRules& rules) {
  std::vector<SearchChoice> choices = {{SearchKind::kBreadthFirst, {}, 1.0, rules},
                                       {SearchKind::kDijkstra, {}, 1.0, rules},
                                       {SearchKind::kBidirectionalBfs, {}, 1.0, rules}};
  for (const EstimateKind estimate : AllEstimateKinds()) {
    for (const double weight : {0.5, 1.0, 2.0}) choices.push_back({SearchKind::kAStar, estimate, weight, rules});
    choices.push_back({SearchKind::kGreedy, estimate, 1.0, rules});
    choices.push_back({SearchKind::kBidirectionalAStar, estimate, 1.0, rules});
  }
  // Jump point search is offered under this one rule set alone; under others the list simply lacks
  // it.
  if (rules == JumpPointRules()) choices.push_back({SearchKind::kJumpPoint, {}, 1.0, rules});
  return choices;
}

bool FindsTheLeastCost(const SearchChoice& choice) {
  switch (choice.kind) {
    case SearchKind::kDijkstra:
    case SearchKind::kJumpPoint:
      return true;
    case SearchKind::kAStar:
      // A weight above 1 can lift even an honest estimate over the true cost: 10 at weight 2
      // counts as 20. A weight below 1 only lowers it.
      return choice.weight <= 1.0 && NeverOverestimates(choice.estimate, choice.rules);
    case SearchKind::kBidirectionalAStar:
      return NeverOverestimates(choice.estimate, choice.rules);
    case SearchKind::kBreadthFirst:
    case SearchKind::kBidirectionalBfs:
      // Fewest steps is least cost only while steps cost the same: two steps across a tile costing
      // 1000 lose to a detour of four costing 1 each.
      return choice.rules.UnitSteps();
    case SearchKind::kZandrel:
    case SearchKind::kGreedy:
      break;
  }
  return false;
}

test_map::WalkRules WalkRulesOf(const SearchRules& rules) {
  test_map::WalkRules walk;
  walk.fourMoves = rules.moves == MoveSet::kFour;
  walk.corners = rules.corners == CornerRule::kCut         ? test_map::WalkRules::Corners::kCut
                 : rules.corners == CornerRule::kNoSqueeze ? test_map::WalkRules::Corners::kNoSqueeze
                                                           : test_map::WalkRules::Corners::kNoCut;
  walk.rootTwoDiagonals = rules.diagonal == DiagonalCost::kSqrt2;
  // Starts at digit 1, so the reference keeps its own cost for floor whatever tileCosts[0] holds.
  for (std::size_t digit = 1; digit < walk.costs.size(); ++digit) walk.costs[digit] = rules.tileCosts[digit];
  return walk;
}

std::vector<SearchChoice> AdmissibleChoices() {
  return {{SearchKind::kBreadthFirst},
          {SearchKind::kDijkstra},
          {SearchKind::kAStar, EstimateKind::kChebyshev, 1.0},
          {SearchKind::kAStar, EstimateKind::kChebyshev, 0.5},
          {SearchKind::kAStar, EstimateKind::kSquared, 0.0}};
}

std::vector<Cell> RunChoice(const SearchMap& map, const SearchChoice& choice, Cell from, Cell to,
                            SearchArrays& arrays, CSearchObserver& observer) {
  const std::int32_t start = CellOf({from.column, from.row});
  const std::int32_t destination = CellOf({to.column, to.row});
  std::vector<Cell> route;
  // The search sets out from the destination and aims at the start, so the route is read from the
  // start onward. An empty route is the sole sign of failure here.
  if (!RunTextbookSearch(choice, map.grid, destination, start, arrays, observer)) {
    return route;
  }
  for (const std::int32_t cell : FoundRoute(arrays, start)) {
    route.push_back({TileOfCell(cell).column, TileOfCell(cell).row});
  }
  return route;
}

WindowAnswer AskThePathfinder(CPathfinder& pathfinder, std::int32_t sx, std::int32_t sy, std::int32_t dx,
                              std::int32_t dy) {
  WindowAnswer answer;
  answer.refusal = pathfinder.RefusalOf({SnapToCentre(sx), SnapToCentre(sy)}, {SnapToCentre(dx), SnapToCentre(dy)});
  CSearchCounter counter;
  pathfinder.SetObserver(&counter);
  answer.found = pathfinder.RequestPath(sx, sy, dx, dy) == 1;
  // The counter is a local, so the pathfinder must let go of it before this function returns.
  pathfinder.SetObserver(nullptr);
  answer.counts = counter.Counts();
  ReadPathPoints(pathfinder, answer.path);
  return answer;
}

// The first request must stay one with a route: the replay test takes front() and asserts that a
// path is found.
std::vector<NamedRequest> EventfulRequests() {
  std::vector<NamedRequest> requests = {
      {"shorter routes pushed down", test_map::ColumnFiveWall(), {0, 0}, {10, 0}},
      {"a walled-in start", test_map::WalledInCorner(), {0, 0}, {4, 3}},
      {"a wall to go round", test_map::ColumnTwentyWall(), {0, 0}, {39, 0}},
      {"the serpentine", test_map::Serpentine(), {0, 0}, {39, 29}},
  };
  // Without a bundled map its two requests are left out, and the rest still run.
  if (const std::optional<MapValues> bundled = test_map::BundledMap()) {
    requests.push_back({"the bundled map", *bundled, {16, 8}, {4, 24}});
    requests.push_back({"the bundled map, corner to corner", *bundled, {10, 0}, {39, 29}});
  }
  std::mt19937 random(20261108);
  for (int i = 0; i < 8; ++i) {
    const test_map::RandomSearch drawn = test_map::DrawRandomSearch(random, 10 + 5 * i);
    requests.push_back({"a random map", drawn.map, drawn.from, drawn.to});
  }
  return requests;
}

bool RunZandrel(SearchMap& map, Cell from, Cell to, CSearchObserver& observer) {
  const PixelPoint start = CentreOf(from);
  const PixelPoint destination = CentreOf(to);
  map.pathfinder.SetObserver(&observer);
  const bool found = map.pathfinder.RequestPath(start.x, start.y, destination.x, destination.y) == 1;
  map.pathfinder.SetObserver(nullptr);
  return found;
}

}  // namespace search_test
