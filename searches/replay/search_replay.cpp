#include "searches/replay/search_replay.h"

#include <algorithm>
#include <utility>

void CSearchReplay::SetTrace(const CSearchTrace& trace, const SearchChoice& choice, std::int32_t goal) {
  SetTrace(trace.Events(), trace.Found(), choice, goal);
}

void CSearchReplay::SetTrace(std::vector<TraceEvent> events, bool found, const SearchChoice& choice,
                             std::int32_t goal) {
  m_events = std::move(events);
  m_bFound = found;
  m_choice = choice;
  m_expansionSteps.clear();
  for (std::size_t i = 0; i < m_events.size(); ++i) {
    if (m_events[i].step == SearchStep::kExpanded) m_expansionSteps.push_back(static_cast<int>(i));
  }
  m_state.SetSearch(choice, goal);
  m_state.Reset();
  for (const TraceEvent& event : m_events) m_state.Apply(event);
  m_nPosition = Length();
}

const TraceEvent* CSearchReplay::LastStep() const {
  return m_nPosition == 0 ? nullptr : &m_events[static_cast<std::size_t>(m_nPosition - 1)];
}

const TraceEvent* CSearchReplay::StepBeforeLast() const {
  return m_nPosition < 2 ? nullptr : &m_events[static_cast<std::size_t>(m_nPosition - 2)];
}

int CSearchReplay::PositionAfterExpansions(int expansions) const {
  if (expansions <= 0) return 0;
  if (expansions >= Expansions()) return Length();
  return m_expansionSteps[static_cast<std::size_t>(expansions)];
}

void CSearchReplay::SetPosition(int position) {
  position = std::clamp(position, 0, Length());
  if (position == m_nPosition) return;
  if (position < m_nPosition) {
    m_state.Reset();
    m_nPosition = 0;
  }
  for (; m_nPosition < position; ++m_nPosition) m_state.Apply(m_events[static_cast<std::size_t>(m_nPosition)]);
}

CSearchReplay::PushDown CSearchReplay::CurrentPushDown() const {
  PushDown push;
  if (m_nPosition == 0) return push;
  // A run of propagation steps belongs to the step just before it.
  int first = m_nPosition - 1;
  while (first > 0 && m_events[static_cast<std::size_t>(first)].step == SearchStep::kPropagated) --first;
  push.first = first;
  for (std::size_t i = static_cast<std::size_t>(first) + 1;
       i < m_events.size() && m_events[i].step == SearchStep::kPropagated; ++i) {
    push.children.push_back(m_events[i].cell);
  }
  return push;
}
