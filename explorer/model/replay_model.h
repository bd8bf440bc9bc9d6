#pragma once

#include <QObject>
#include <vector>

#include "searches/replay/replay_steps.h"
#include "searches/replay/search_state.h"
#include "searches/replay/search_trace.h"

// The recorded steps of the last search and a position among them: the
// state after the first Position() steps. Views paint that state; they
// own neither the steps nor the position.
class CReplayModel : public QObject {
  Q_OBJECT

 public:
  explicit CReplayModel(QObject* parent = nullptr);

  // A new search; the position goes to its end, where the search stands
  // once it has run. `found`: it ended by taking the start's node. `choice`
  // names the search, `goal` the cell it ran toward (the request's start).
  void SetTrace(std::vector<TraceEvent> events, bool found, const SearchChoice& choice = {},
                std::int32_t goal = kNoCell);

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

  using PushDown = ::PushDown;
  // The push-down the last step belongs to; empty children when it belongs
  // to none.
  [[nodiscard]] PushDown CurrentPushDown() const;

  // The nodes the search expanded, and the position after `expansions` of
  // them with all that the last one led to: just before the next expansion,
  // or the end. 0 is the start, before any step.
  [[nodiscard]] int Expansions() const { return static_cast<int>(m_expansions.Expansions()); }
  [[nodiscard]] int PositionAfterExpansions(int expansions) const;

  // Clamped to 0 .. Length().
  void SetPosition(int position);
  void StepForward() { SetPosition(m_nPosition + 1); }
  void StepBack() { SetPosition(m_nPosition - 1); }
  void ToStart() { SetPosition(0); }
  void ToEnd() { SetPosition(Length()); }

 signals:
  void TraceChanged();
  void PositionChanged(int position);

 private:
  std::vector<TraceEvent> m_events;
  CExpansionSteps m_expansions;
  SearchChoice m_choice;
  CSearchState m_state;
  int m_nPosition = 0;
  bool m_bFound = false;
};
