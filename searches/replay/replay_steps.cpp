/*
 * Finds places in a recorded list of steps by scanning for expansions and for runs of propagation
 * steps. A position counts the steps done, so the last one done has index position - 1.
 */
#include "searches/replay/replay_steps.h"

#include <algorithm>

#include "pathfinder/map_geometry.h"

CExpansionSteps::CExpansionSteps(const std::vector<TraceEvent>& events) : m_nLength(events.size()) {
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].step == SearchStep::kExpanded) m_indices.push_back(i);
  }
}

std::size_t CExpansionSteps::PositionAfter(std::size_t expansions) const {
  if (expansions == 0) return 0;
  if (expansions >= m_indices.size()) return m_nLength;
  // With expansions at indices 0, 4 and 9, one expansion ends at position 4, where the second is
  // still to come.
  return m_indices[expansions];
}

std::size_t CExpansionSteps::ExpansionsBefore(std::size_t position) const {
  // The search relies on the indices ascending, as the constructor pushes them; an expansion at
  // `position` itself isn't counted.
  return static_cast<std::size_t>(std::lower_bound(m_indices.begin(), m_indices.end(), position) - m_indices.begin());
}

PushDown PushDownAt(const std::vector<TraceEvent>& events, std::size_t position) {
  PushDown push;
  position = std::min(position, events.size());
  if (position == 0) return push;
  // A run of propagation steps belongs to the step just before it.
  std::size_t first = position - 1;
  while (first > 0 && events[first].step == SearchStep::kPropagated) --first;
  push.first = static_cast<int>(first);
  // Runs on past `position`, so a replay halfway through a push still gets all its children.
  for (std::size_t i = first + 1; i < events.size() && events[i].step == SearchStep::kPropagated; ++i) {
    push.children.push_back(events[i].cell);
  }
  return push;
}

std::int32_t ExpandingAt(const std::vector<TraceEvent>& events, std::size_t position) {
  for (std::size_t i = std::min(position, events.size()); i > 0; --i) {
    if (events[i - 1].step == SearchStep::kExpanded) return events[i - 1].cell;
  }
  return kNoCell;
}
