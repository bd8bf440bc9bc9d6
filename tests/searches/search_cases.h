#pragma once

// What the tests of the searches share: every search with every estimate
// and a few weights, named for messages, and a search run on a test map.

#include <string>
#include <vector>

#include "pathfinder/pathfinder.h"
#include "searches/search_choice.h"
#include "searches/search_grid.h"
#include "searches/textbook_search.h"
#include "tests/support/maps/test_map.h"

namespace search_test {

using test_map::Cell;
using test_map::MapValues;

// Each textbook search once per estimate and weight it takes.
[[nodiscard]] std::vector<SearchChoice> EveryTextbookChoice();
// The searches that always find a path with the fewest steps.
[[nodiscard]] std::vector<SearchChoice> AdmissibleChoices();

// A map's pathfinder and the textbook searches' grid on it.
struct SearchMap {
  explicit SearchMap(const MapValues& values) : map(values), pathfinder(map.data(), kWalkThreshold), grid(pathfinder) {}
  MapValues map;
  CPathfinder pathfinder;
  CSearchGrid grid;
};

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
