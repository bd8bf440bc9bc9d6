#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "pathfinder/map_geometry.h"
#include "pathfinder/search_counter.h"
#include "pathfinder/search_sides.h"
#include "searches/replay/search_trace.h"
#include "searches/search_choice.h"
#include "searches/step_cost.h"

class CMoveGrid;
class CSearchGrid;

struct NodeRecord {
  NodeList list = NodeList::kNone;
  std::int32_t parent = -1;  // grid cell of the parent, -1 for the node of a side's end
  std::int32_t g = 0;        // as the observer reported it: a textbook search's cost rounded
  double h = 0;        // the estimate the search used, before any weight; set when opened, never changed
  std::int32_t f = 0;  // as the observer reported it: a textbook search's priority rounded
  double priority = 0;      // what orders OPEN, exact: this program's f, or a textbook search's priority
  // When its place on OPEN was given: 1 for the first node, counting up; a
  // heap gives a node a new one with each shorter route, which pushes it anew.
  std::int32_t order = 0;
  bool improved = false;    // got a shorter route on OPEN or on CLOSED
  bool propagated = false;  // got a shorter route pushed down from a parent
  PathCost cost;            // g exactly: under √2 diagonals with the map's grid, worked out again
  std::uint8_t side = 0;    // a bidirectional search's: 0 grown from the destination, 1 from the start
};

// The search's lists and nodes as the steps recorded so far leave them,
// rebuilt from the steps alone: OPEN in its order, CLOSED in the order nodes
// were taken, by the search's kind of frontier (FrontierOf). On the ordered
// list a new node goes in front of the first node whose f at that moment is
// not smaller, and keeps its place when its f falls later; a queue or a
// heap takes the least priority first and, among equals, the entry pushed
// first, so a node goes behind its equals and a shorter route moves it to
// its new priority. A node a textbook search puts back leaves CLOSED.
//
// A bidirectional search keeps two frontiers, side 0 grown from the
// destination and side 1 from the start, each with its own lists and
// nodes, told apart as CSearchSides tells them. A jump point search's
// expansion also scans cells that never become nodes; with the map's grid
// they are worked out again, as the search found them.
class CSearchState {
 public:
  CSearchState();
  ~CSearchState();

  // The search whose steps follow, and the cell it runs toward (the
  // request's start), which its priorities need; `zandrel` by default.
  // With `grid`, the map searched, a textbook search's costs under √2
  // diagonals are its exact costs and a jump point search's scans are
  // known; without it, costs are as the observer reported them. The grid
  // need not outlive the state.
  void SetSearch(const SearchChoice& choice, std::int32_t goal, const CSearchGrid* grid = nullptr);
  void Reset();
  void Apply(const TraceEvent& event);

  // The frontiers: 2 for a bidirectional search, else 1.
  [[nodiscard]] int Sides() const { return IsBidirectional(m_choice.kind) ? 2 : 1; }
  // The node of `cell`: side 0's, or side 1's where side 0 has none.
  [[nodiscard]] const NodeRecord& Node(std::int32_t cell) const;
  [[nodiscard]] const NodeRecord& NodeOn(int side, std::int32_t cell) const;
  // OPEN from its first node to its last; a side's own.
  [[nodiscard]] const std::vector<std::int32_t>& Open(int side = 0) const { return m_sides[Side(side)].open; }
  // CLOSED in the order nodes were taken from OPEN (the list itself runs
  // from the last one taken).
  [[nodiscard]] const std::vector<std::int32_t>& Closed(int side = 0) const { return m_sides[Side(side)].closed; }
  // The node taken from OPEN last, on either side, whose neighbours are
  // being tried; -1 before the first.
  [[nodiscard]] std::int32_t Expanding() const { return m_nExpanding; }
  // The side that took it, and the side that takes next.
  [[nodiscard]] int ExpandingSide() const { return m_nExpandingSide; }
  [[nodiscard]] int NextSide() const { return Sides() == 2 ? static_cast<int>(m_counts.expanded % 2) : 0; }
  // The side of the step applied last.
  [[nodiscard]] int LastStepSide() const { return m_nLastStepSide; }
  // Cells from `cell` along the parents to the end of its side.
  [[nodiscard]] std::vector<std::int32_t> ChainFrom(std::int32_t cell, int side = 0) const;
  // The search's figures so far, as a counter watching it would have them.
  [[nodiscard]] const SearchCounts& Counts() const { return m_counts; }
  // A jump point search's scans: whether any expansion so far stepped on
  // `cell`, and the cells the last one stepped on, in its order.
  [[nodiscard]] bool Scanned(std::int32_t cell) const;
  [[nodiscard]] const std::vector<std::int32_t>& LastScan() const { return m_lastScan; }

 private:
  struct SideState {
    std::array<NodeRecord, static_cast<std::size_t>(kGridCells)> nodes{};
    std::vector<std::int32_t> open;
    std::vector<std::int32_t> closed;
  };

  static std::size_t Side(int side) { return side == 1 ? 1 : 0; }
  // Puts `cell` on side `side`'s OPEN at its node's priority.
  void Insert(SideState& side, std::int32_t cell);
  // The side the event belongs to (once per event, in order), and the
  // other end it grows toward.
  [[nodiscard]] int SideOf(const TraceEvent& event);
  [[nodiscard]] std::int32_t GoalOf(int side) const { return side == 1 ? m_nDestination : m_nGoal; }
  [[nodiscard]] PathCost CostOf(const TraceEvent& event, int side) const;
  [[nodiscard]] double PriorityOf(const TraceEvent& event, int side, PathCost cost) const;
  [[nodiscard]] double EstimateOf(const TraceEvent& event, int side) const;
  void Scan(std::int32_t cell);

  SearchChoice m_choice;
  std::int32_t m_nGoal = kNoCell;
  std::int32_t m_nDestination = kNoCell;  // the first end opened
  std::shared_ptr<const CMoveGrid> m_pMoves;  // the map's moves under the choice's rules; null without a grid
  std::array<SideState, 2> m_sides{};
  std::vector<bool> m_scanned;
  std::vector<std::int32_t> m_lastScan;
  std::int32_t m_nExpanding = kNoCell;
  int m_nExpandingSide = 0;
  int m_nLastStepSide = 0;
  int m_nEnds = 0;  // ends opened so far
  CSearchSides m_turns;  // whose each step is
  SearchCounts m_counts;
  std::int32_t m_nPushes = 0;  // entries put on OPEN so far
};
