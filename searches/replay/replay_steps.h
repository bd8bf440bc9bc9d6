#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "searches/replay/search_trace.h"

// A search's steps counted by expansions, so that a replay can go an
// expansion at a time and two replays can go in step: after k expansions a
// search has taken k nodes from OPEN and done all that the k-th led to.
class CExpansionSteps {
 public:
  CExpansionSteps() = default;
  explicit CExpansionSteps(const std::vector<TraceEvent>& events);

  [[nodiscard]] std::size_t Expansions() const { return m_indices.size(); }
  // The position after `expansions` of them with all that the last one led
  // to: just before the next expansion, or the end. 0 is the start, before
  // any step; as many as there are, or more, is the end.
  [[nodiscard]] std::size_t PositionAfter(std::size_t expansions) const;
  // The expansions among the first `position` steps.
  [[nodiscard]] std::size_t ExpansionsBefore(std::size_t position) const;

 private:
  std::vector<std::size_t> m_indices;  // the index of each expansion among the steps
  std::size_t m_nLength = 0;
};

// A shorter route pushed down from one node to its successors: the step
// that found the route, then one step per successor whose g fell.
struct PushDown {
  int first = 0;                       // index of the step that found the route
  std::vector<std::int32_t> children;  // the cells whose g the push lowers, in the order it reaches them
};

// The push-down that the step before `position` belongs to; empty children
// when it belongs to none.
[[nodiscard]] PushDown PushDownAt(const std::vector<TraceEvent>& events, std::size_t position);

// The cell of the node taken from OPEN last among the first `position`
// steps, whose neighbours are being tried; kNoCell before the first.
[[nodiscard]] std::int32_t ExpandingAt(const std::vector<TraceEvent>& events, std::size_t position);
