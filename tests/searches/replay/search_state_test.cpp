// The lists rebuilt from a search's events, window-less, step by step
// beside the search itself: for this program's search OPEN and CLOSED are
// the pathfinder's own lists at every event; for the textbook searches the
// frontier is in the order the search takes it (least priority, the one
// pushed first among equals); every node's h is the estimate the search
// used; a node put back leaves CLOSED; and the figures are a counter's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "pathfinder/path_points.h"
#include "pathfinder/search_counter.h"
#include "pathfinder/search_observer_pair.h"
#include "searches/replay/search_state.h"
#include "searches/replay/search_trace.h"
#include "tests/searches/expected_estimates.h"
#include "tests/searches/search_cases.h"
#include "tests/support/maps/known_maps.h"
#include "tests/unit/node_list.h"

namespace search_test {
namespace {

// Applies each event as the trace records it and checks the state against
// what the search itself shows at that moment; `Check` is the search's own.
class CStateBeside : public CSearchObserver {
 public:
  CStateBeside(const CSearchTrace& trace, const SearchChoice& choice, std::int32_t goal) : m_trace(trace) {
    m_state.SetSearch(choice, goal);
  }
  [[nodiscard]] const CSearchState& State() const { return m_state; }

  void OnOpened(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { Step(); }
  void OnImprovedOpen(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { Step(); }
  void OnImprovedClosed(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { Step(); }
  void OnPropagated(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { Step(); }
  void OnExpanded(std::int32_t cell) override {
    // The node taken is the one the rebuilt OPEN has first.
    ASSERT_FALSE(m_state.Open().empty()) << "event " << m_trace.Events().size();
    EXPECT_EQ(m_state.Open().front(), cell) << "event " << m_trace.Events().size();
    Step();
  }

 protected:
  virtual void Check(const TraceEvent& event) = 0;

 private:
  void Step() {
    const TraceEvent& event = m_trace.Events().back();
    m_state.Apply(event);
    // A node is on one list at a time, as its record says.
    for (const std::int32_t cell : m_state.Open()) EXPECT_EQ(m_state.Node(cell).list, NodeList::kOpen) << cell;
    for (const std::int32_t cell : m_state.Closed()) EXPECT_EQ(m_state.Node(cell).list, NodeList::kClosed) << cell;
    Check(event);
  }

  const CSearchTrace& m_trace;
  CSearchState m_state;
};

// For this program's search: the pathfinder's OPEN and CLOSED, node for
// node with their costs, at every event.
class CBesidePathfinder final : public CStateBeside {
 public:
  CBesidePathfinder(const CSearchTrace& trace, std::int32_t goal, const CPathfinder& pathfinder)
      : CStateBeside(trace, {}, goal), m_pathfinder(pathfinder) {}

 private:
  void Check(const TraceEvent&) override {
    const std::vector<PathNode*> open = ListNodes(m_pathfinder.OpenHead());
    const std::vector<std::int32_t>& rebuilt = State().Open();
    ASSERT_EQ(rebuilt.size(), open.size());
    for (std::size_t place = 0; place < open.size(); ++place) {
      ASSERT_EQ(rebuilt[place], open[place]->tile) << "place " << place;
      const NodeRecord& node = State().Node(rebuilt[place]);
      EXPECT_EQ(node.g, open[place]->g);
      EXPECT_EQ(node.f, open[place]->f);
      EXPECT_EQ(node.h, open[place]->h) << "the estimate the search used";
    }
    // CLOSED runs from the node taken last.
    std::vector<std::int32_t> closed;
    for (const PathNode* node : ListNodes(m_pathfinder.ClosedHead())) closed.insert(closed.begin(), node->tile);
    ASSERT_EQ(State().Closed(), closed);
  }

  const CPathfinder& m_pathfinder;
};

TEST(SearchState, IsThePathfindersOwnOpenAndClosedAtEveryEvent) {
  for (const NamedRequest& request : EventfulRequests()) {
    SCOPED_TRACE(request.name);
    SearchMap map(request.map);
    CSearchTrace trace;
    CSearchCounter counter;
    CSearchObserverPair recorded(trace, counter);
    CBesidePathfinder beside(trace, CellOf(request.from), map.pathfinder);
    CSearchObserverPair all(recorded, beside);
    const bool found = RunZandrel(map, request.from, request.to, all);
    ASSERT_FALSE(trace.Events().empty());

    const CSearchState& state = beside.State();
    EXPECT_EQ(state.Counts().expanded, counter.Counts().expanded);
    EXPECT_EQ(state.Counts().inserted, counter.Counts().inserted);
    EXPECT_EQ(state.Counts().improved, counter.Counts().improved);
    EXPECT_EQ(state.Counts().propagated, counter.Counts().propagated);
    EXPECT_EQ(state.Counts().openMax, counter.Counts().openMax);
    if (found) {
      // The start's chain is the path, start first.
      std::vector<PathPoint> path;
      ReadPathPoints(map.pathfinder, path);
      std::vector<std::int32_t> cells;
      for (const PathPoint& point : path) cells.push_back(CellOf({point.x / kTileSize, point.y / kTileSize}));
      EXPECT_EQ(state.ChainFrom(CellOf(request.from)), cells);
    }
  }
}

TEST(SearchState, ShowsPushedDownRoutesAsThePathfinderHasThem) {
  SearchMap map(test_map::ColumnFiveWall());
  CSearchTrace trace;
  CBesidePathfinder beside(trace, CellOf({0, 0}), map.pathfinder);
  CSearchObserverPair all(trace, beside);
  ASSERT_TRUE(RunZandrel(map, {0, 0}, {10, 0}, all));
  int propagated = 0;
  for (const TraceEvent& event : trace.Events()) {
    if (event.step != SearchStep::kPropagated) continue;
    ++propagated;
    EXPECT_TRUE(beside.State().Node(event.cell).propagated);
  }
  EXPECT_GT(propagated, 0) << "the wall makes no shorter route to push down";
}

// For a textbook search: its frontier in the search's own order, each
// node's priority the one its reported f rounds, its order the push that
// put it where it stands, and its h the estimate, as the test works it out.
class CBesideFrontier final : public CStateBeside {
 public:
  CBesideFrontier(const CSearchTrace& trace, const SearchChoice& choice, std::int32_t goal)
      : CStateBeside(trace, choice, goal), m_choice(choice), m_nGoal(goal) {}

  [[nodiscard]] int PutBack() const { return m_nPutBack; }

 private:
  void Check(const TraceEvent& event) override {
    const NodeRecord& node = State().Node(event.cell);
    if (event.step == SearchStep::kOpened || event.step == SearchStep::kImprovedOpen) {
      m_pushes[event.cell] = ++m_nPushes;
      EXPECT_EQ(node.order, m_nPushes) << "cell " << event.cell;
      EXPECT_EQ(node.h, Estimate(event.cell)) << "cell " << event.cell;
      // The observer's f is the priority rounded, held within its range.
      constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
      EXPECT_EQ(std::lround(std::min(node.priority, kHighest)), event.f) << "cell " << event.cell;
    }
    if (event.step == SearchStep::kImprovedClosed) m_nReopening = event.cell;
    if (event.step == SearchStep::kOpened && event.cell == m_nReopening) {
      // A node put back is on OPEN and no longer on CLOSED.
      ++m_nPutBack;
      EXPECT_EQ(node.list, NodeList::kOpen);
      EXPECT_EQ(std::count(State().Closed().begin(), State().Closed().end(), event.cell), 0);
      EXPECT_EQ(std::count(State().Open().begin(), State().Open().end(), event.cell), 1);
    }
    const std::vector<std::int32_t>& open = State().Open();
    for (std::size_t place = 1; place < open.size(); ++place) {
      const double before = State().Node(open[place - 1]).priority;
      const double after = State().Node(open[place]).priority;
      ASSERT_TRUE(before < after || (before == after && m_pushes[open[place - 1]] < m_pushes[open[place]]))
          << "place " << place << ": " << before << " then " << after;
    }
  }

  [[nodiscard]] double Estimate(std::int32_t cell) const {
    return UsesEstimate(m_choice.kind) ? ExpectedEstimate(m_choice.estimate, TileOfCell(cell), TileOfCell(m_nGoal))
                                       : 0;
  }

  SearchChoice m_choice;
  std::int32_t m_nGoal;
  std::map<std::int32_t, std::int32_t> m_pushes;  // by cell: its last push
  std::int32_t m_nPushes = 0;
  std::int32_t m_nReopening = -1;  // the cell whose shorter route on CLOSED puts it back
  int m_nPutBack = 0;
};

TEST(SearchState, ListsEachTextbookFrontierInTheOrderTheSearchTakesIt) {
  int putBack = 0;
  for (const NamedRequest& request : EventfulRequests()) {
    for (const SearchChoice& choice : EveryTextbookChoice()) {
      SCOPED_TRACE(testing::Message() << request.name << ", " << DescribeSearch(choice));
      SearchMap map(request.map);
      CSearchTrace trace;
      CSearchCounter counter;
      CSearchObserverPair recorded(trace, counter);
      CBesideFrontier beside(trace, choice, CellOf(request.from));
      CSearchObserverPair all(recorded, beside);
      SearchArrays arrays;
      static_cast<void>(RunChoice(map, choice, request.from, request.to, arrays, all));
      ASSERT_FALSE(trace.Events().empty());
      putBack += beside.PutBack();
      const SearchCounts& counts = beside.State().Counts();
      EXPECT_EQ(counts.expanded, counter.Counts().expanded);
      EXPECT_EQ(counts.inserted, counter.Counts().inserted);
      EXPECT_EQ(counts.improved, counter.Counts().improved);
      EXPECT_EQ(counts.openMax, counter.Counts().openMax);
      EXPECT_EQ(counts.propagated, 0);
    }
  }
  EXPECT_GT(putBack, 0) << "no search put a node back on its frontier";
}

TEST(SearchState, StartsAfreshAfterAResetAndForAnotherSearch) {
  SearchMap map(test_map::ColumnFiveWall());
  CSearchTrace zandrel;
  ASSERT_TRUE(RunZandrel(map, {0, 0}, {10, 0}, zandrel));
  CSearchTrace greedy;
  SearchArrays arrays;
  const SearchChoice choice{SearchKind::kGreedy, EstimateKind::kManhattan};
  ASSERT_FALSE(RunChoice(map, choice, {0, 0}, {10, 0}, arrays, greedy).empty());

  CSearchState fresh;
  fresh.SetSearch(choice, CellOf({0, 0}));
  for (const TraceEvent& event : greedy.Events()) fresh.Apply(event);

  CSearchState reused;
  for (const TraceEvent& event : zandrel.Events()) reused.Apply(event);
  reused.Reset();
  EXPECT_TRUE(reused.Open().empty());
  EXPECT_TRUE(reused.Closed().empty());
  EXPECT_EQ(reused.Counts().inserted, 0);
  EXPECT_EQ(reused.Expanding(), -1);
  reused.SetSearch(choice, CellOf({0, 0}));
  for (const TraceEvent& event : greedy.Events()) reused.Apply(event);
  EXPECT_EQ(reused.Open(), fresh.Open());
  EXPECT_EQ(reused.Closed(), fresh.Closed());
  for (const std::int32_t cell : fresh.Open()) EXPECT_EQ(reused.Node(cell).order, fresh.Node(cell).order);
}

// A trace that no search wrote: cells off the grid, a node taken that is
// not on OPEN, parents that loop. The state keeps its lists whole.
TEST(SearchState, KeepsItsListsWholeOnADamagedTrace) {
  const std::int32_t a = CellOf({3, 3});
  const std::int32_t b = CellOf({4, 3});
  struct Case {
    const char* name;
    std::vector<TraceEvent> events;
    std::vector<std::int32_t> open, closed;
  };
  const Case cases[] = {
      {"cells off the grid",
       {{SearchStep::kOpened, -1, -1, 0, 0}, {SearchStep::kOpened, kGridCells, -1, 0, 0},
        {SearchStep::kExpanded, kGridCells + 7, -1, 0, 0}},
       {},
       {}},
      {"a node taken that is not on OPEN",
       {{SearchStep::kOpened, a, -1, 0, 5}, {SearchStep::kExpanded, b, -1, 0, 0}},
       {a},
       {b}},
      {"parents that loop",
       {{SearchStep::kOpened, a, b, 1, 5}, {SearchStep::kOpened, b, a, 1, 5}},
       {b, a},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSearchState state;
    for (const TraceEvent& event : c.events) state.Apply(event);
    EXPECT_EQ(state.Open(), c.open);
    EXPECT_EQ(state.Closed(), c.closed);
    // A chain ends, however its parents run.
    for (const std::int32_t cell : c.open) EXPECT_LE(state.ChainFrom(cell).size(), static_cast<std::size_t>(kGridCells));
  }
}

}  // namespace
}  // namespace search_test
