// The lists rebuilt from the events of the searches built for the rules a
// learner chooses, beside the searches themselves: a bidirectional
// search's two frontiers, each cell's node on each side with its exact
// cost, the sides taking turns; a search under costs with exact g; and the
// tiles a jump point search scanned, on a room small enough to work out by
// hand.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "pathfinder/random_map.h"
#include "pathfinder/search_counter.h"
#include "pathfinder/search_observer_pair.h"
#include "searches/frontier_priority.h"
#include "searches/replay/search_state.h"
#include "searches/replay/search_trace.h"
#include "tests/searches/search_cases.h"

namespace search_test {
namespace {

// Runs `choice` from `to` toward `from` with a trace and a counter watching.
struct Traced {
  CSearchTrace trace;
  CSearchCounter counter;
  SearchArrays arrays;
  bool found = false;
};

void RunTraced(const SearchMap& map, const SearchChoice& choice, std::int32_t start, std::int32_t destination,
               Traced& run) {
  CSearchObserverPair both(run.trace, run.counter);
  run.found = RunTextbookSearch(choice, map.grid, destination, start, run.arrays, both);
}

CSearchState StateOf(const Traced& run, const SearchChoice& choice, std::int32_t start, const CSearchGrid& grid) {
  CSearchState state;
  state.SetSearch(choice, start, &grid);
  for (const TraceEvent& event : run.trace.Events()) state.Apply(event);
  return state;
}

// Each side's nodes as the search left its arrays: list, parent and cost;
// OPEN in the search's order, each entry at its side's priority.
void ExpectSideAsTheSearchLeftIt(const CSearchState& state, int s, const SearchSide& side, const SearchChoice& choice,
                                 std::int32_t goal) {
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    const NodeRecord& node = state.NodeOn(s, cell);
    const auto mark = side.marks[static_cast<std::size_t>(cell)];
    const NodeList expected = mark == SearchSide::Mark::kUnseen     ? NodeList::kNone
                              : mark == SearchSide::Mark::kFrontier ? NodeList::kOpen
                                                                    : NodeList::kClosed;
    ASSERT_EQ(node.list, expected) << "side " << s << ", cell " << cell;
    if (expected == NodeList::kNone) continue;
    EXPECT_EQ(node.parent, side.cameFrom[static_cast<std::size_t>(cell)]) << "side " << s << ", cell " << cell;
    EXPECT_EQ(node.cost, side.costSoFar[static_cast<std::size_t>(cell)]) << "side " << s << ", cell " << cell;
    EXPECT_EQ(node.side, s);
    EXPECT_EQ(node.priority, FrontierPriority(choice, cell, node.cost, goal)) << "side " << s << ", cell " << cell;
  }
  const std::vector<std::int32_t>& open = state.Open(s);
  for (std::size_t place = 1; place < open.size(); ++place) {
    const NodeRecord& before = state.NodeOn(s, open[place - 1]);
    const NodeRecord& after = state.NodeOn(s, open[place]);
    EXPECT_TRUE(before.priority < after.priority || (before.priority == after.priority && before.order < after.order))
        << "side " << s << ", place " << place;
  }
}

TEST(RulesState, BothFrontiersOfABidirectionalSearchAsTheSearchLeftThem) {
  std::mt19937 random(515);
  for (int i = 0; i < 30; ++i) {
    for (const SearchRules& rules : EveryRuleSet(random)) {
      const SearchMap map(RandomMap(random, 20 + i % 15, kAnyWallValue));
      const std::vector<std::int32_t>& passable = map.grid.MovesUnder(rules)->PassableCells();
      if (passable.size() < 2) continue;
      const std::int32_t start = passable[random() % passable.size()];
      const std::int32_t destination = passable[random() % passable.size()];
      if (start == destination) continue;
      for (const SearchChoice& choice : {SearchChoice{SearchKind::kBidirectionalBfs, {}, 1.0, rules},
                                         SearchChoice{SearchKind::kBidirectionalAStar, EstimateKind::kOctile, 1.0, rules}}) {
        SCOPED_TRACE(testing::Message() << "map " << i << ", " << DescribeSearchAndRules(choice));
        Traced run;
        RunTraced(map, choice, start, destination, run);
        const CSearchState state = StateOf(run, choice, start, map.grid);
        ASSERT_EQ(state.Sides(), 2);
        ExpectSideAsTheSearchLeftIt(state, 0, run.arrays, choice, start);
        ExpectSideAsTheSearchLeftIt(state, 1, run.arrays.toSide, choice, destination);
        EXPECT_EQ(state.Counts().expanded, run.counter.Counts().expanded);
        EXPECT_EQ(state.Counts().inserted, run.counter.Counts().inserted);
        EXPECT_EQ(state.Counts().openMax, run.counter.Counts().openMax) << "the figures count both frontiers";
      }
    }
  }
}

// Under √2 diagonals and tile costs the observer's g is rounded; the state
// works each node's cost out again exactly, as the search has it.
TEST(RulesState, ANodesCostIsTheSearchsOwnExactly) {
  std::mt19937 random(77);
  for (int i = 0; i < 20; ++i) {
    for (const SearchRules& rules : EveryRuleSet(random)) {
      const SearchMap map(RandomMap(random, 25, kAnyWallValue));
      const std::vector<std::int32_t>& passable = map.grid.MovesUnder(rules)->PassableCells();
      if (passable.size() < 2) continue;
      const std::int32_t start = passable[random() % passable.size()];
      const std::int32_t destination = passable[random() % passable.size()];
      if (start == destination) continue;
      for (const SearchChoice& choice : ChoicesUnder(rules)) {
        if (IsBidirectional(choice.kind)) continue;
        SCOPED_TRACE(testing::Message() << "map " << i << ", " << DescribeSearchAndRules(choice));
        Traced run;
        RunTraced(map, choice, start, destination, run);
        ExpectSideAsTheSearchLeftIt(StateOf(run, choice, start, map.grid), 0, run.arrays, choice, start);
      }
    }
  }
}

// A room of floor, five tiles by three, walled round: jump point search
// from the destination (4, 2) to the start (0, 0). Its first expansion
// looks up-left, up and left: up-left it steps on (3, 1) and scans left to
// the room's edge and up, then on to (2, 0), whose scan left meets the
// start, so (2, 0) is a jump point; up and left find none. Then (2, 0)
// scans left to the start, which ends the search.
TEST(RulesState, AJumpPointSearchsScansAreTheTilesItSteppedOn) {
  MapValues room;
  room.fill(1);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) room[MapIndexOf({column, row})] = 0;
  }
  const SearchMap map(room);
  const SearchChoice jps{SearchKind::kJumpPoint, {}, 1.0, JumpPointRules()};
  const auto cell = [](int column, int row) { return CellOf({column, row}); };
  Traced run;
  RunTraced(map, jps, cell(0, 0), cell(4, 2), run);
  ASSERT_TRUE(run.found);
  const std::vector<TraceEvent> expected = {
      {SearchStep::kOpened, cell(4, 2), -1, 0, 5},  // f = 2 + 2√2
      {SearchStep::kExpanded, cell(4, 2), -1, 0, 0},
      {SearchStep::kOpened, cell(2, 0), cell(4, 2), 3, 5},  // 2√2, and f = 2√2 + 2
      {SearchStep::kExpanded, cell(2, 0), -1, 0, 0},  {SearchStep::kOpened, cell(0, 0), cell(2, 0), 5, 5},
      {SearchStep::kExpanded, cell(0, 0), -1, 0, 0},
  };
  EXPECT_EQ(run.trace.Events(), expected);

  CSearchState state;
  state.SetSearch(jps, cell(0, 0), &map.grid);
  state.Apply(expected[0]);
  state.Apply(expected[1]);
  const std::vector<std::int32_t> firstScan = {cell(3, 1), cell(2, 1), cell(1, 1), cell(0, 1), cell(3, 0),
                                               cell(2, 0), cell(1, 0), cell(0, 0), cell(4, 1), cell(4, 0),
                                               cell(3, 2), cell(2, 2), cell(1, 2), cell(0, 2)};
  EXPECT_EQ(state.LastScan(), firstScan);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      EXPECT_EQ(state.Scanned(cell(column, row)), cell(column, row) != cell(4, 2)) << column << "," << row;
    }
  }
  state.Apply(expected[2]);
  state.Apply(expected[3]);
  EXPECT_EQ(state.LastScan(), (std::vector<std::int32_t>{cell(1, 0), cell(0, 0)}));
  for (std::size_t i = 4; i < expected.size(); ++i) state.Apply(expected[i]);
  EXPECT_EQ(state.Node(cell(2, 0)).cost, (PathCost{0, 2}));
  EXPECT_EQ(state.Node(cell(0, 0)).cost, (PathCost{2, 2}));
  EXPECT_EQ(state.ChainFrom(cell(0, 0)), (std::vector<std::int32_t>{cell(0, 0), cell(2, 0), cell(4, 2)}));
  // The path answered walks every tile between the jump points.
  EXPECT_EQ(FoundRoute(run.arrays, cell(0, 0)),
            (std::vector<std::int32_t>{cell(0, 0), cell(1, 0), cell(2, 0), cell(3, 1), cell(4, 2)}));
}

}  // namespace
}  // namespace search_test
