#pragma once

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
// request runs no search and so leaves the counts alone.
class CSearchCounter final : public CSearchObserver {
 public:
  void Reset();
  [[nodiscard]] const SearchCounts& Counts() const { return m_counts; }

  void OnOpened(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override;
  void OnExpanded(std::int32_t tile) override;
  void OnImprovedOpen(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override;
  void OnImprovedClosed(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override;
  void OnPropagated(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override;

 private:
  SearchCounts m_counts;
};
