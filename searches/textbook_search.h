#pragma once

#include <cstdint>
#include <vector>

#include "pathfinder/search_observer.h"
#include "searches/grid_moves.h"
#include "searches/search_choice.h"
#include "searches/search_grid.h"
#include "searches/step_cost.h"

// The textbook searches on the map's one grid, moving by the rules of a
// CMoveGrid (grid_moves.h) and paying for each step what step_cost.h says;
// under the window program's rules its own: floor alone, the eight moves, a
// diagonal whatever lies beside it, every step costing one. Like the
// window program's search, each runs from `from`, the request's
// destination, toward `to`, the request's start, so that following
// came_from from the start walks the path in its own order; a route's cost
// is that of walking it from the start, each step paying for the tile it
// enters. Each reports its steps to the observer with the window program's
// events: OnOpened when a cell joins the frontier (`from` first, its parent
// -1), OnExpanded when one leaves it (the one-sided searches: `to` too,
// which ends the search), OnImprovedOpen for a shorter route to a cell on
// the frontier, OnImprovedClosed and then OnOpened for a shorter route to an
// expanded cell, which goes back on the frontier; nothing is ever
// propagated. The event's g is the cell's cost so far (breadth-first: its
// steps) and its f the cell's priority on the frontier
// (frontier_priority.h), each rounded to a whole number.

// A frontier entry of the searches that keep a priority queue, least
// priority first; `order` counts the pushes, so that equal priorities come
// off in the order they went on.
struct FrontierEntry {
  double priority;
  std::uint32_t order;
  std::int32_t cell;
  friend auto operator<=>(const FrontierEntry&, const FrontierEntry&) = default;
};

// What a search keeps by cell for one frontier, as flat arrays over the
// bordered grid; made once and reused by every search, each of which
// starts the marks afresh. A cell's parent and cost are those of the last
// search that reached it: read them only where its mark says it was seen.
struct SearchSide {
  enum class Mark : std::uint8_t { kUnseen, kFrontier, kExpanded };
  std::vector<std::int32_t> cameFrom;   // the cell one move (jump point search: one jump) nearer the side's end; -1 there
  std::vector<PathCost> costSoFar;      // from the side's end (breadth-first: steps), for cells not unseen
  std::vector<Mark> marks;
  std::vector<FrontierEntry> frontier;  // storage for the priority queue, kept for its capacity
};

// The side grown from `from`, and for the bidirectional searches the side
// grown from `to` with the cell where the best route found crosses from
// one to the other.
struct SearchArrays : SearchSide {
  SearchSide toSide;
  std::int32_t meeting = -1;  // -1 unless a bidirectional search found a route
  bool jumps = false;         // came_from links jump points, a straight or diagonal line apart
};

// `from` must be passable, or nothing is searched; `to` may be -1 for a
// search that runs until every cell joined to `from` is expanded. Each
// returns whether it found a route to `to`.

// Breadth-first, with a std::queue: the fewest steps, whatever a step costs.
// Run under the window program's rules until every cell joined to `from`
// is expanded (`to` -1), its cost so far is the table of fewest steps to
// `from` that every program reads.
bool BreadthFirstSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, SearchArrays& arrays,
                        CSearchObserver& observer);
// Uniform cost: priority g, the cost so far. Run until nothing is left, the
// table of least costs to `from`.
bool DijkstraSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, SearchArrays& arrays,
                    CSearchObserver& observer);
// A*: priority g + weight * h, h the estimate from a cell to `to`.
bool AStarSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, EstimateKind estimate, double weight,
                 SearchArrays& arrays, CSearchObserver& observer);
// Greedy best-first: priority h alone; a cell keeps the first route found to it.
bool GreedySearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, EstimateKind estimate,
                  SearchArrays& arrays, CSearchObserver& observer);
// Breadth-first from both ends (bidirectional_search.cpp): the fewest steps.
bool BidirectionalBreadthFirstSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to,
                                     SearchArrays& arrays, CSearchObserver& observer);
// A* from both ends, each side's h the estimate toward the other end: the
// least cost with an estimate that never overestimates.
bool BidirectionalAStarSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, EstimateKind estimate,
                              SearchArrays& arrays, CSearchObserver& observer);
// Jump point search (jump_point_search.cpp), under JumpPointRules() only:
// A* with the octile estimate over the jump points of the map.
bool JumpPointSearch(const CMoveGrid& moves, std::int32_t from, std::int32_t to, SearchArrays& arrays,
                     CSearchObserver& observer);

// The textbook search that `choice` names on `moves`, which must be made
// under the choice's rules; false, searching nothing, for the window
// program's own, and for rules the search does not take (RulesProblem).
bool RunTextbookSearch(const SearchChoice& choice, const CMoveGrid& moves, std::int32_t from, std::int32_t to,
                       SearchArrays& arrays, CSearchObserver& observer);
// The same on the grid's moves under the choice's rules.
bool RunTextbookSearch(const SearchChoice& choice, const CSearchGrid& grid, std::int32_t from, std::int32_t to,
                       SearchArrays& arrays, CSearchObserver& observer);

// The route that the last one-sided search found from `cell` back to its
// `from`, `cell` first, as its came_from links it; empty when the search
// never reached `cell`.
[[nodiscard]] std::vector<std::int32_t> RouteFrom(const SearchArrays& arrays, std::int32_t cell);
// The route the last search found from `start`, its `to`, to its `from`,
// every cell on it: the two sides' routes joined where they meet, and the
// lines between jump points walked cell by cell. Empty without one.
[[nodiscard]] std::vector<std::int32_t> FoundRoute(const SearchArrays& arrays, std::int32_t start);

// An observer that watches nothing, for searches nobody looks at.
[[nodiscard]] CSearchObserver& NoSearchObserver();
