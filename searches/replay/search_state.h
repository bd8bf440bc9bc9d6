#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pathfinder/map_geometry.h"
#include "pathfinder/search_counter.h"
#include "searches/replay/search_trace.h"
#include "searches/search_choice.h"

struct NodeRecord {
  NodeList list = NodeList::kNone;
  std::int32_t parent = -1;  // grid cell of the parent, -1 for the destination's node
  std::int32_t g = 0;
  double h = 0;        // the estimate the search used, before any weight; set when opened, never changed
  std::int32_t f = 0;  // as the observer reported it: a textbook search's priority rounded
  double priority = 0;      // what orders OPEN, exact: this program's f, or a textbook search's priority
  // When its place on OPEN was given: 1 for the first node, counting up; a
  // heap gives a node a new one with each shorter route, which pushes it anew.
  std::int32_t order = 0;
  bool improved = false;    // got a shorter route on OPEN or on CLOSED
  bool propagated = false;  // got a shorter route pushed down from a parent
};

// The search's lists and nodes as the steps recorded so far leave them,
// rebuilt from the steps alone: OPEN in its order, CLOSED in the order nodes
// were taken, by the search's kind of frontier (FrontierOf). On the ordered
// list a new node goes in front of the first node whose f at that moment is
// not smaller, and keeps its place when its f falls later; a queue or a
// heap takes the least priority first and, among equals, the entry pushed
// first, so a node goes behind its equals and a shorter route moves it to
// its new priority. A node a textbook search puts back leaves CLOSED.
class CSearchState {
 public:
  CSearchState() = default;

  // The search whose steps follow, and the cell it runs toward (the
  // request's start), which its priorities need; `zandrel` by default.
  void SetSearch(const SearchChoice& choice, std::int32_t goal);
  void Reset();
  void Apply(const TraceEvent& event);

  [[nodiscard]] const NodeRecord& Node(std::int32_t cell) const;
  // OPEN from its first node to its last.
  [[nodiscard]] const std::vector<std::int32_t>& Open() const { return m_open; }
  // CLOSED in the order nodes were taken from OPEN (the list itself runs
  // from the last one taken).
  [[nodiscard]] const std::vector<std::int32_t>& Closed() const { return m_closed; }
  // The node taken from OPEN last, whose neighbours are being tried; -1
  // before the first.
  [[nodiscard]] std::int32_t Expanding() const { return m_closed.empty() ? -1 : m_closed.back(); }
  // Cells from `cell` along the parents to the destination's node.
  [[nodiscard]] std::vector<std::int32_t> ChainFrom(std::int32_t cell) const;
  // The search's figures so far, as a counter watching it would have them.
  [[nodiscard]] const SearchCounts& Counts() const { return m_counts; }

 private:
  // Puts `cell` on OPEN at its node's priority.
  void Insert(std::int32_t cell);
  [[nodiscard]] double PriorityOf(const TraceEvent& event) const;
  [[nodiscard]] double EstimateOf(const TraceEvent& event) const;

  SearchChoice m_choice;
  std::int32_t m_nGoal = kNoCell;
  std::array<NodeRecord, static_cast<std::size_t>(kGridCells)> m_nodes{};
  std::vector<std::int32_t> m_open;
  std::vector<std::int32_t> m_closed;
  SearchCounts m_counts;
  std::int32_t m_nPushes = 0;  // entries put on OPEN so far
};
