#pragma once

#include <cstdint>
#include <vector>

#include "searches/replay/replay_steps.h"
#include "searches/replay/search_state.h"
#include "searches/replay/search_trace.h"
#include "searches/search_choice.h"

// The recorded steps of one search and a position among them, with the
// state after the first Position() steps: what a replay shows, without a
// window. Going back replays from the first step, which for a few thousand
// steps is still far below a frame.
class CSearchReplay {
 public:
  CSearchReplay() = default;

  // A new search; the position goes to its end, where the search stands
  // once it has run. `goal` is the cell the search ran toward (the
  // request's start); `grid`, when given, the map searched, whose rules'
  // costs and scans the state works out (CSearchState::SetSearch).
  void SetTrace(const CSearchTrace& trace, const SearchChoice& choice, std::int32_t goal,
                const CSearchGrid* grid = nullptr);
  // The same from steps recorded before; `found`: the search ended by
  // taking the start's node.
  void SetTrace(std::vector<TraceEvent> events, bool found, const SearchChoice& choice, std::int32_t goal,
                const CSearchGrid* grid = nullptr);

  [[nodiscard]] int Position() const { return m_nPosition; }
  [[nodiscard]] int Length() const { return static_cast<int>(m_events.size()); }
  [[nodiscard]] bool AtStart() const { return m_nPosition == 0; }
  [[nodiscard]] bool AtEnd() const { return m_nPosition == Length(); }
  [[nodiscard]] bool Found() const { return m_bFound; }
  [[nodiscard]] const SearchChoice& Choice() const { return m_choice; }
  [[nodiscard]] const std::vector<TraceEvent>& Events() const { return m_events; }
  [[nodiscard]] const CSearchState& State() const { return m_state; }
  // The step that led to the current position; null at the start.
  [[nodiscard]] const TraceEvent* LastStep() const;
  // The step before the last one, so that a node put back on OPEN after a
  // shorter route to it on CLOSED can be told; null when there is none.
  [[nodiscard]] const TraceEvent* StepBeforeLast() const;

  using PushDown = ::PushDown;
  // The push-down the last step belongs to; empty children when it belongs
  // to none.
  [[nodiscard]] PushDown CurrentPushDown() const;

  // The nodes the search expanded, and the position after `expansions` of
  // them with all that the last one led to: just before the next
  // expansion, or the end. 0 is the start, before any step.
  [[nodiscard]] int Expansions() const { return static_cast<int>(m_expansions.Expansions()); }
  [[nodiscard]] int PositionAfterExpansions(int expansions) const;

  // Clamped to 0 .. Length().
  void SetPosition(int position);

 private:
  std::vector<TraceEvent> m_events;
  CExpansionSteps m_expansions;
  SearchChoice m_choice;
  CSearchState m_state;
  int m_nPosition = 0;
  bool m_bFound = false;
};
