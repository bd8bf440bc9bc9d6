#include "pathfinder/search_counter.h"

#include <algorithm>

void CSearchCounter::Reset() { m_counts = SearchCounts{}; }

void CSearchCounter::OnOpened(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
  ++m_counts.inserted;
  // Nodes leave OPEN only by being expanded, so OPEN holds the difference;
  // it can only reach a new high when a node comes in.
  m_counts.openMax = std::max(m_counts.openMax, m_counts.inserted - m_counts.expanded);
}

void CSearchCounter::OnExpanded(std::int32_t) { ++m_counts.expanded; }

void CSearchCounter::OnImprovedOpen(std::int32_t, std::int32_t, std::int32_t, std::int32_t) { ++m_counts.improved; }

void CSearchCounter::OnImprovedClosed(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
  ++m_counts.improved;
}

void CSearchCounter::OnPropagated(std::int32_t, std::int32_t, std::int32_t, std::int32_t) { ++m_counts.propagated; }
