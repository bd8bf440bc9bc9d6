#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pathfinder/search_observer.h"

// One step of a search as the observer saw it. Cells are grid cell indices;
// `parent` is -1 where the step names none; `g` and `f` are the node's
// values right after the step.
enum class SearchStep : std::uint8_t {
  kOpened,          // a new node went on OPEN, placed by its f
  kExpanded,        // OPEN's first node moved to CLOSED
  kImprovedOpen,    // a node on OPEN got a shorter route, keeping its place
  kImprovedClosed,  // a node on CLOSED got a shorter route
  kPropagated,      // a shorter route was pushed down to a child
};

struct TraceEvent {
  SearchStep step;
  std::int32_t cell;
  std::int32_t parent;
  std::int32_t g;
  std::int32_t f;
  friend bool operator==(const TraceEvent&, const TraceEvent&) = default;
};

// Records every step of one search, so that it can be shown again step by
// step or handed to another observer afterwards.
class CSearchTrace : public CSearchObserver {
 public:
  CSearchTrace() = default;

  void OnOpened(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override;
  void OnExpanded(std::int32_t cell) override;
  void OnImprovedOpen(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override;
  void OnImprovedClosed(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override;
  void OnPropagated(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override;
  void OnSearchEnded(bool found) override;

  [[nodiscard]] const std::vector<TraceEvent>& Events() const { return m_events; }
  [[nodiscard]] bool Ended() const { return m_bEnded; }
  [[nodiscard]] bool Found() const { return m_bFound; }

  // Calls `observer` with the first `steps` recorded steps, in their order,
  // and with the search's end once every step has been given.
  void ReplayInto(CSearchObserver& observer, std::size_t steps = SIZE_MAX) const;
  // Calls `observer` with the recorded steps from `from` up to, not
  // including, `to`, and nothing more: the search's end is not among them.
  void ReplayStepsInto(CSearchObserver& observer, std::size_t from, std::size_t to) const;

 private:
  std::vector<TraceEvent> m_events;
  bool m_bEnded = false;
  bool m_bFound = false;
};
