#pragma once

// What the tests of the searches share: every search with every estimate
// and a few weights, named for messages, a search run on a test map, and
// the window program's answer to presses, asked of a pathfinder directly.

#include <random>
#include <string>
#include <vector>

#include "pathfinder/path_points.h"
#include "pathfinder/pathfinder.h"
#include "pathfinder/search_counter.h"
#include "searches/search_choice.h"
#include "searches/search_grid.h"
#include "searches/textbook_search.h"
#include "tests/support/maps/least_cost.h"
#include "tests/support/maps/test_map.h"

namespace search_test {

using test_map::Cell;
using test_map::MapValues;

// Each one-sided textbook search under the window program's rules once
// per estimate and weight it takes.
[[nodiscard]] std::vector<SearchChoice> EveryTextbookChoice();
// The searches that always find a path with the fewest steps.
[[nodiscard]] std::vector<SearchChoice> AdmissibleChoices();

// Every rule set a learner may choose: eight moves under each corner rule
// and diagonal cost, four moves, each plain and with a few digits made
// passable at costs drawn from `random`.
[[nodiscard]] std::vector<SearchRules> EveryRuleSet(std::mt19937& random);
// Every search under `rules` with every estimate and a few weights, jump
// point search under its own rules.
[[nodiscard]] std::vector<SearchChoice> ChoicesUnder(const SearchRules& rules);
// Whether the search claims the least cost under its rules: Dijkstra, jump
// point search, A* at weight 1 or less and bidirectional A* with an
// estimate that never overestimates, and breadth-first where every step
// costs 1.
[[nodiscard]] bool FindsTheLeastCost(const SearchChoice& choice);
// The rules as the tests' own reference takes them.
[[nodiscard]] test_map::WalkRules WalkRulesOf(const SearchRules& rules);

// A map, its one grid and the window program's pathfinder on that grid.
struct SearchMap {
  explicit SearchMap(const MapValues& values) : map(values), grid(map), pathfinder(grid.Walkability()) {}
  MapValues map;
  CSearchGrid grid;
  CPathfinder pathfinder;
};

// What the window program's search answers to two presses, read from the
// pathfinder itself: whether and why it refused, the path, the counts.
struct WindowAnswer {
  RequestRefusal refusal = RequestRefusal::kNone;
  bool found = false;
  std::vector<PathPoint> path;
  SearchCounts counts;
};
[[nodiscard]] WindowAnswer AskThePathfinder(CPathfinder& pathfinder, std::int32_t sx, std::int32_t sy,
                                            std::int32_t dx, std::int32_t dy);

// Runs `choice` from `to` toward `from`, as a request from `from` to `to`
// searches; returns the route it found, `from` first, or none.
[[nodiscard]] std::vector<Cell> RunChoice(const SearchMap& map, const SearchChoice& choice, Cell from, Cell to,
                                          SearchArrays& arrays, CSearchObserver& observer);

// A request on a map of its own, named for messages.
struct NamedRequest {
  const char* name;
  MapValues map;
  Cell from, to;
};
// Requests whose searches show every kind of event: shorter routes pushed
// down and nodes put back, a start no route reaches, long searches round
// walls, the bundled map, and a few drawn at random.
[[nodiscard]] std::vector<NamedRequest> EventfulRequests();

// Asks the window program's search of `map` for a request from `from` to
// `to`, as two presses at their centres make it, with `observer` watching;
// returns whether it found a path.
bool RunZandrel(SearchMap& map, Cell from, Cell to, CSearchObserver& observer);

}  // namespace search_test
