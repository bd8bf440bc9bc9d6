#include "explorer/model/replay_model.h"

#include <algorithm>

CReplayModel::CReplayModel(QObject* parent) : QObject(parent) {}

void CReplayModel::SetTrace(std::vector<TraceEvent> events, bool found, const SearchChoice& choice,
                            std::int32_t goal) {
  m_events = std::move(events);
  m_bFound = found;
  m_choice = choice;
  m_expansions = CExpansionSteps(m_events);
  m_state.SetSearch(choice, goal);
  m_state.Reset();
  for (const TraceEvent& event : m_events) m_state.Apply(event);
  m_nPosition = Length();
  emit TraceChanged();
  emit PositionChanged(m_nPosition);
}

const TraceEvent* CReplayModel::LastStep() const {
  return m_nPosition == 0 ? nullptr : &m_events[static_cast<std::size_t>(m_nPosition - 1)];
}

int CReplayModel::PositionAfterExpansions(int expansions) const {
  return static_cast<int>(m_expansions.PositionAfter(static_cast<std::size_t>(std::max(expansions, 0))));
}

void CReplayModel::SetPosition(int position) {
  position = std::clamp(position, 0, Length());
  if (position == m_nPosition) return;
  // Steps only go forward: going back replays from the start, which for a
  // few thousand steps is still far below a frame.
  if (position < m_nPosition) {
    m_state.Reset();
    m_nPosition = 0;
  }
  for (; m_nPosition < position; ++m_nPosition) m_state.Apply(m_events[static_cast<std::size_t>(m_nPosition)]);
  emit PositionChanged(m_nPosition);
}

PushDown CReplayModel::CurrentPushDown() const {
  return PushDownAt(m_events, static_cast<std::size_t>(m_nPosition));
}
