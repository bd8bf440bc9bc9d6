/*
 * Each observer callback becomes one entry at the end of a list, and a replay makes the same
 * callbacks in the same order on another observer. The search's end is no entry but a pair of
 * flags beside the list, so an index into the list counts steps alone.
 */
#include "searches/replay/search_trace.h"

#include <algorithm>

void CSearchTrace::OnOpened(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) {
  m_events.push_back({SearchStep::kOpened, cell, parent, g, f});
}

void CSearchTrace::OnExpanded(std::int32_t cell) {
  // The node keeps the costs it had; the step only moves it.
  m_events.push_back({SearchStep::kExpanded, cell, -1, 0, 0});
}

void CSearchTrace::OnImprovedOpen(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) {
  m_events.push_back({SearchStep::kImprovedOpen, cell, parent, g, f});
}

void CSearchTrace::OnImprovedClosed(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) {
  m_events.push_back({SearchStep::kImprovedClosed, cell, parent, g, f});
}

void CSearchTrace::OnPropagated(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) {
  m_events.push_back({SearchStep::kPropagated, cell, parent, g, f});
}

void CSearchTrace::OnSearchEnded(bool found) {
  m_bEnded = true;
  m_bFound = found;
}

// The clamp comes before the comparison with the list's size: the default SIZE_MAX would otherwise
// never equal it and the end would go untold. Of 10 steps in an ended search, 9 replay without the
// end, while 10 or more bring it.
void CSearchTrace::ReplayInto(CSearchObserver& observer, std::size_t steps) const {
  steps = std::min(steps, m_events.size());
  ReplayStepsInto(observer, 0, steps);
  if (m_bEnded && steps == m_events.size()) observer.OnSearchEnded(m_bFound);
}

// Only `to` is clamped; a `from` at or past it replays nothing. Ranges that meet, such as 0 to 4
// and 4 to 10, give each step once.
void CSearchTrace::ReplayStepsInto(CSearchObserver& observer, std::size_t from, std::size_t to) const {
  to = std::min(to, m_events.size());
  for (std::size_t i = from; i < to; ++i) {
    const TraceEvent& event = m_events[i];
    switch (event.step) {
      case SearchStep::kOpened:
        observer.OnOpened(event.cell, event.parent, event.g, event.f);
        break;
      case SearchStep::kExpanded:
        observer.OnExpanded(event.cell);
        break;
      case SearchStep::kImprovedOpen:
        observer.OnImprovedOpen(event.cell, event.parent, event.g, event.f);
        break;
      case SearchStep::kImprovedClosed:
        observer.OnImprovedClosed(event.cell, event.parent, event.g, event.f);
        break;
      case SearchStep::kPropagated:
        observer.OnPropagated(event.cell, event.parent, event.g, event.f);
        break;
    }
  }
}
