#pragma once

#include <algorithm>
#include <cstdint>

#include "pathfinder/search_observer.h"

// The figures of one search.
struct SearchCounts {
  std::int32_t expanded = 0;    // nodes moved from OPEN to CLOSED, the start's node included
  std::int32_t inserted = 0;    // nodes put on OPEN, the destination's node included
  std::int32_t improved = 0;    // shorter routes found to a node on OPEN or on CLOSED
  std::int32_t propagated = 0;  // children whose g fell while such a route was pushed down
  std::int32_t openMax = 0;     // the most nodes OPEN held at any moment
};

// Counts what a search does. Reset it before each request: a refused
// request runs no search and so leaves the counts alone. Installed as an
// observer it is called through the interface like any other; handed to
// the pathfinder's counting request instead, it is called directly, and
// its steps, defined here, become a few additions inside the search.
class CSearchCounter final : public CSearchObserver {
 public:
  void Reset() { m_counts = SearchCounts{}; }
  [[nodiscard]] const SearchCounts& Counts() const { return m_counts; }

  void OnOpened(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
    ++m_counts.inserted;
    // Nodes leave OPEN only by being expanded, so OPEN holds the difference;
    // it can only reach a new high when a node comes in.
    m_counts.openMax = std::max(m_counts.openMax, m_counts.inserted - m_counts.expanded);
  }
  void OnExpanded(std::int32_t) override { ++m_counts.expanded; }
  void OnImprovedOpen(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++m_counts.improved; }
  void OnImprovedClosed(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++m_counts.improved; }
  void OnPropagated(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { ++m_counts.propagated; }

 private:
  SearchCounts m_counts;
};
