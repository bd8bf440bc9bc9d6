#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pathfinder/map_geometry.h"
#include "search_trace.h"

// Where a cell's node stands at some step of a search.
struct NodeRecord {
  NodeList list = NodeList::kNone;
  std::int32_t parent = -1;  // grid cell index of the parent, -1 for the destination's node
  std::int32_t g = 0;
  std::int32_t h = 0;  // set when the node is opened, never changed
  std::int32_t f = 0;
  bool improved = false;    // got a shorter route on OPEN or on CLOSED
  bool propagated = false;  // got a shorter route pushed down from a parent
};

// The search's lists and nodes as the steps recorded so far leave them,
// rebuilt from the steps alone: OPEN in its order (a new node goes in front
// of the first node whose f at that moment is not smaller, and keeps its
// place when its f falls later), CLOSED in the order nodes were taken.
class CSearchState {
 public:
  CSearchState() = default;

  void Reset();
  void Apply(const TraceEvent& event);

  [[nodiscard]] const NodeRecord& Node(std::int32_t tile) const;
  // OPEN from its first node to its last.
  [[nodiscard]] const std::vector<std::int32_t>& Open() const { return m_open; }
  // CLOSED in the order nodes were taken from OPEN (the list itself runs
  // from the last one taken).
  [[nodiscard]] const std::vector<std::int32_t>& Closed() const { return m_closed; }
  // The node taken from OPEN last, whose neighbours are being tried; -1
  // before the first.
  [[nodiscard]] std::int32_t Expanding() const { return m_closed.empty() ? -1 : m_closed.back(); }
  // Cells from `tile` along the parents to the destination's node.
  [[nodiscard]] std::vector<std::int32_t> ChainFrom(std::int32_t tile) const;

 private:
  std::array<NodeRecord, static_cast<std::size_t>(kGridCells)> m_nodes{};
  std::vector<std::int32_t> m_open;
  std::vector<std::int32_t> m_closed;
};
