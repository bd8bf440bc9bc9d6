#pragma once

#include <cstdint>
#include <vector>

#include "pathfinder/search_observer.h"
#include "searches/search_choice.h"
#include "searches/search_grid.h"
#include "searches/step_cost.h"

// The textbook searches on the map's one grid, the window program's walkable
// cells, moving by the rules of grid_moves.h and paying for each step what
// step_cost.h says (today the window program's: the eight moves, a
// diagonal whatever lies beside it, every step costing one). Like the
// window program's search, each runs from `from`, the request's
// destination, until it takes `to`, the request's start, from its
// frontier, so that following came_from from the start walks the path in
// its own order. Each reports its steps to the observer with the window
// program's events: OnOpened when a cell joins the frontier (`from` first,
// its parent -1), OnExpanded when one leaves it (`to` too, which ends the
// search), OnImprovedOpen for a shorter route to a cell on the frontier,
// OnImprovedClosed and then OnOpened for a shorter route to an expanded
// cell, which goes back on the frontier; nothing is ever propagated. The
// event's g is the cell's cost so far (breadth-first: its steps) and its f
// the cell's priority on the frontier (frontier_priority.h), rounded to a
// whole number.

// A frontier entry of the searches that keep a priority queue, least
// priority first; `order` counts the pushes, so that equal priorities come
// off in the order they went on.
struct FrontierEntry {
  double priority;
  std::uint32_t order;
  std::int32_t cell;
  friend auto operator<=>(const FrontierEntry&, const FrontierEntry&) = default;
};

// What a search keeps by cell, as flat arrays over the bordered grid; made
// once and reused by every search, each of which clears them first.
struct SearchArrays {
  enum class Mark : std::uint8_t { kUnseen, kFrontier, kExpanded };
  std::vector<std::int32_t> cameFrom;   // the cell one step nearer `from`; -1 for `from`
  std::vector<PathCost> costSoFar;      // from `from` (breadth-first: steps), for cells not unseen
  std::vector<Mark> marks;
  std::vector<FrontierEntry> frontier;  // storage for the priority queue, kept for its capacity
};

// `from` must be walkable, or nothing is searched; `to` may be -1 for a
// search that runs until every cell joined to `from` is expanded. Each
// returns whether it took `to`.

// Breadth-first, with a std::queue: the fewest steps, whatever a step costs.
// Run until every cell joined to `from` is expanded (`to` -1), its cost so
// far is the table of fewest steps to `from` that every program reads.
bool BreadthFirstSearch(const CSearchGrid& grid, std::int32_t from, std::int32_t to, SearchArrays& arrays,
                        CSearchObserver& observer);
// Uniform cost: priority g, the cost so far.
bool DijkstraSearch(const CSearchGrid& grid, std::int32_t from, std::int32_t to, SearchArrays& arrays,
                    CSearchObserver& observer);
// A*: priority g + weight * h, h the estimate from a cell to `to`.
bool AStarSearch(const CSearchGrid& grid, std::int32_t from, std::int32_t to, EstimateKind estimate, double weight,
                 SearchArrays& arrays, CSearchObserver& observer);
// Greedy best-first: priority h alone; a cell keeps the first route found to it.
bool GreedySearch(const CSearchGrid& grid, std::int32_t from, std::int32_t to, EstimateKind estimate,
                  SearchArrays& arrays, CSearchObserver& observer);

// The textbook search that `choice` names; false, searching nothing, for
// the window program's own.
bool RunTextbookSearch(const SearchChoice& choice, const CSearchGrid& grid, std::int32_t from, std::int32_t to,
                       SearchArrays& arrays, CSearchObserver& observer);

// The route that the last search found from `cell` back to its `from`,
// `cell` first; empty when the search never reached `cell`.
[[nodiscard]] std::vector<std::int32_t> RouteFrom(const SearchArrays& arrays, std::int32_t cell);

// An observer that watches nothing, for searches nobody looks at.
[[nodiscard]] CSearchObserver& NoSearchObserver();
