// The trace of a search, window-less: it records every event the search
// gives, in its order, with the search's end, for this program's search and
// each textbook one; and it gives them again, in full or up to a step, to
// any observer, so that a counter fed from it counts what one watching the
// search counted.

#include <gtest/gtest.h>

#include <vector>

#include "pathfinder/search_counter.h"
#include "pathfinder/search_observer_pair.h"
#include "searches/replay/search_trace.h"
#include "tests/searches/search_cases.h"
#include "tests/support/maps/known_maps.h"

namespace search_test {
namespace {

// The events as an observer sees them, written down by the test itself.
struct Seen {
  char kind;  // 'o'pened, 'e'xpanded, improved on OPEN 'i' or on CLOSED 'c', 'p'ropagated, 'x' the end
  std::int32_t cell, parent, g, f;
  friend bool operator==(const Seen&, const Seen&) = default;
};

class CLog final : public CSearchObserver {
 public:
  void OnOpened(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    m_seen.push_back({'o', cell, parent, g, f});
  }
  void OnExpanded(std::int32_t cell) override { m_seen.push_back({'e', cell, 0, 0, 0}); }
  void OnImprovedOpen(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    m_seen.push_back({'i', cell, parent, g, f});
  }
  void OnImprovedClosed(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    m_seen.push_back({'c', cell, parent, g, f});
  }
  void OnPropagated(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    m_seen.push_back({'p', cell, parent, g, f});
  }
  void OnSearchEnded(bool found) override { m_seen.push_back({'x', found ? 1 : 0, 0, 0, 0}); }
  std::vector<Seen> m_seen;
};

// A trace's events as the log writes them, with the end where it is known.
std::vector<Seen> AsSeen(const CSearchTrace& trace) {
  std::vector<Seen> seen;
  for (const TraceEvent& event : trace.Events()) {
    switch (event.step) {
      case SearchStep::kOpened:
        seen.push_back({'o', event.cell, event.parent, event.g, event.f});
        break;
      case SearchStep::kExpanded:
        seen.push_back({'e', event.cell, 0, 0, 0});
        break;
      case SearchStep::kImprovedOpen:
        seen.push_back({'i', event.cell, event.parent, event.g, event.f});
        break;
      case SearchStep::kImprovedClosed:
        seen.push_back({'c', event.cell, event.parent, event.g, event.f});
        break;
      case SearchStep::kPropagated:
        seen.push_back({'p', event.cell, event.parent, event.g, event.f});
        break;
    }
  }
  if (trace.Ended()) seen.push_back({'x', trace.Found() ? 1 : 0, 0, 0, 0});
  return seen;
}

std::vector<SearchChoice> EveryChoice() {
  std::vector<SearchChoice> choices{{SearchKind::kZandrel}};
  for (const SearchChoice& choice : EveryTextbookChoice()) choices.push_back(choice);
  return choices;
}

// Runs `choice` on the request with `observer` watching; whether it found a path.
bool RunSearch(const NamedRequest& request, const SearchChoice& choice, CSearchObserver& observer) {
  SearchMap map(request.map);
  if (choice.kind == SearchKind::kZandrel) return RunZandrel(map, request.from, request.to, observer);
  SearchArrays arrays;
  return !RunChoice(map, choice, request.from, request.to, arrays, observer).empty();
}

TEST(SearchTrace, RecordsEveryEventOfEverySearchInItsOrderWithItsEnd) {
  for (const NamedRequest& request : EventfulRequests()) {
    for (const SearchChoice& choice : EveryChoice()) {
      SCOPED_TRACE(testing::Message() << request.name << ", " << DescribeSearch(choice));
      CSearchTrace trace;
      CLog log;
      CSearchObserverPair both(trace, log);
      const bool found = RunSearch(request, choice, both);
      ASSERT_FALSE(log.m_seen.empty());
      EXPECT_EQ(AsSeen(trace), log.m_seen);
      EXPECT_TRUE(trace.Ended());
      EXPECT_EQ(trace.Found(), found);
    }
  }
}

TEST(SearchTrace, GivesItsEventsAgainUpToAStepAndTheEndOnlyAfterTheLast) {
  const NamedRequest request = EventfulRequests().front();
  CSearchTrace trace;
  ASSERT_TRUE(RunSearch(request, {}, trace));
  CLog whole;
  trace.ReplayInto(whole);
  const std::vector<Seen>& all = whole.m_seen;
  ASSERT_EQ(all.size(), trace.Events().size() + 1);
  ASSERT_EQ(all.back(), (Seen{'x', 1, 0, 0, 0}));
  const std::size_t events = trace.Events().size();
  struct Case {
    const char* name;
    std::size_t steps;
    std::size_t given;  // events given, the end included
  };
  const Case cases[] = {
      {"none", 0, 0},
      {"the first", 1, 1},
      {"half", events / 2, events / 2},
      {"all but the last", events - 1, events - 1},
      {"all, and the end", events, events + 1},
      {"more than there are", events + 5, events + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLog part;
    trace.ReplayInto(part, c.steps);
    EXPECT_EQ(part.m_seen, std::vector<Seen>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(c.given)));
  }
}

TEST(SearchTrace, ACounterFedFromItCountsWhatOneWatchingTheSearchCounted) {
  for (const NamedRequest& request : EventfulRequests()) {
    for (const SearchChoice& choice : EveryChoice()) {
      SCOPED_TRACE(testing::Message() << request.name << ", " << DescribeSearch(choice));
      CSearchTrace trace;
      CSearchCounter watching;
      CSearchObserverPair both(trace, watching);
      static_cast<void>(RunSearch(request, choice, both));
      CSearchCounter fed;
      trace.ReplayInto(fed);
      const SearchCounts& a = watching.Counts();
      const SearchCounts& b = fed.Counts();
      EXPECT_GT(a.inserted, 0);
      EXPECT_EQ(b.expanded, a.expanded);
      EXPECT_EQ(b.inserted, a.inserted);
      EXPECT_EQ(b.improved, a.improved);
      EXPECT_EQ(b.propagated, a.propagated);
      EXPECT_EQ(b.openMax, a.openMax);
    }
  }
}

TEST(SearchTrace, ARefusedRequestLeavesItEmptyAndUnended) {
  SearchMap map(test_map::OpenMap({{3, 3}}));
  CSearchTrace trace;
  EXPECT_FALSE(RunZandrel(map, {0, 0}, {3, 3}, trace));  // the destination is a wall
  EXPECT_TRUE(trace.Events().empty());
  EXPECT_FALSE(trace.Ended());
  CLog log;
  trace.ReplayInto(log);
  EXPECT_TRUE(log.m_seen.empty());
}

}  // namespace
}  // namespace search_test
