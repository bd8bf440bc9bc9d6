#pragma once

#include <QObject>
#include <vector>

#include "searches/replay/search_replay.h"

// The recorded steps of the last search and a position among them: the
// state after the first Position() steps, as the window-less replay keeps
// them (searches/replay/search_replay.h), told to the views as signals.
// Views paint that state; they own neither the steps nor the position.
class CReplayModel : public QObject {
  Q_OBJECT

 public:
  explicit CReplayModel(QObject* parent = nullptr);

  // A new search; the position goes to its end, where the search stands
  // once it has run. `found`: it ended by taking the start's node. `choice`
  // names the search, `goal` the cell it ran toward (the request's start),
  // `grid` the map it searched, whose rules' exact costs and scans the
  // replay then shows.
  void SetTrace(std::vector<TraceEvent> events, bool found, const SearchChoice& choice = {},
                std::int32_t goal = kNoCell, const CSearchGrid* grid = nullptr);

  [[nodiscard]] int Position() const { return m_replay.Position(); }
  [[nodiscard]] int Length() const { return m_replay.Length(); }
  [[nodiscard]] bool AtStart() const { return m_replay.AtStart(); }
  [[nodiscard]] bool AtEnd() const { return m_replay.AtEnd(); }
  [[nodiscard]] bool Found() const { return m_replay.Found(); }
  [[nodiscard]] const SearchChoice& Choice() const { return m_replay.Choice(); }
  [[nodiscard]] const std::vector<TraceEvent>& Events() const { return m_replay.Events(); }
  [[nodiscard]] const CSearchState& State() const { return m_replay.State(); }
  // The step that led to the current position; null at the start.
  [[nodiscard]] const TraceEvent* LastStep() const { return m_replay.LastStep(); }

  using PushDown = CSearchReplay::PushDown;
  // The push-down the last step belongs to; empty children when it belongs
  // to none.
  [[nodiscard]] PushDown CurrentPushDown() const { return m_replay.CurrentPushDown(); }

  // The nodes the search expanded, and the position after `expansions` of
  // them with all that the last one led to: just before the next expansion,
  // or the end. 0 is the start, before any step.
  [[nodiscard]] int Expansions() const { return m_replay.Expansions(); }
  [[nodiscard]] int PositionAfterExpansions(int expansions) const {
    return m_replay.PositionAfterExpansions(expansions);
  }

  // Clamped to 0 .. Length().
  void SetPosition(int position);
  void StepForward() { SetPosition(Position() + 1); }
  void StepBack() { SetPosition(Position() - 1); }
  void ToStart() { SetPosition(0); }
  void ToEnd() { SetPosition(Length()); }

 signals:
  void TraceChanged();
  void PositionChanged(int position);

 private:
  CSearchReplay m_replay;
};
