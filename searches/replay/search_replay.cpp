/*
 * Keeps a search's steps and the state they lead to in line: the state is what the first
 * m_nPosition steps produce. Loading a trace applies them all, and moving the position applies or
 * rebuilds just what is needed.
 */
#include "searches/replay/search_replay.h"

#include <algorithm>
#include <utility>

void CSearchReplay::SetTrace(const CSearchTrace& trace, const SearchChoice& choice, std::int32_t goal,
                             const CSearchGrid* grid) {
  SetTrace(trace.Events(), trace.Found(), choice, goal, grid);
}

void CSearchReplay::SetTrace(std::vector<TraceEvent> events, bool found, const SearchChoice& choice,
                             std::int32_t goal, const CSearchGrid* grid) {
  // Moved first: from here on the steps are read from the member, as `events` is given up.
  m_events = std::move(events);
  m_bFound = found;
  m_choice = choice;
  m_expansions = CExpansionSteps(m_events);
  m_state.SetSearch(choice, goal, grid);
  m_state.Reset();
  for (const TraceEvent& event : m_events) m_state.Apply(event);
  m_nPosition = Length();
}

const TraceEvent* CSearchReplay::LastStep() const {
  // Points into m_events, so it holds only until the next SetTrace.
  return m_nPosition == 0 ? nullptr : &m_events[static_cast<std::size_t>(m_nPosition - 1)];
}

const TraceEvent* CSearchReplay::StepBeforeLast() const {
  return m_nPosition < 2 ? nullptr : &m_events[static_cast<std::size_t>(m_nPosition - 2)];
}

int CSearchReplay::PositionAfterExpansions(int expansions) const {
  // A negative count would wrap to a huge one in the cast and give the end instead of the start.
  return static_cast<int>(m_expansions.PositionAfter(static_cast<std::size_t>(std::max(expansions, 0))));
}

void CSearchReplay::SetPosition(int position) {
  position = std::clamp(position, 0, Length());
  if (position == m_nPosition) return;
  // From 5 to 3 the state is reset and steps 0 to 2 applied again; from 3 to 5 only steps 3 and 4
  // are.
  if (position < m_nPosition) {
    m_state.Reset();
    m_nPosition = 0;
  }
  for (; m_nPosition < position; ++m_nPosition) m_state.Apply(m_events[static_cast<std::size_t>(m_nPosition)]);
}

CSearchReplay::PushDown CSearchReplay::CurrentPushDown() const {
  return PushDownAt(m_events, static_cast<std::size_t>(m_nPosition));
}
