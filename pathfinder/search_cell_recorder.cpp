#include "pathfinder/search_cell_recorder.h"

void CSearchCellRecorder::Reset() {
  m_sides.Reset();
  for (auto& lists : m_lists) lists.fill(NodeList::kNone);
  m_propagated.fill(false);
}

void CSearchCellRecorder::OnOpened(std::int32_t cell, std::int32_t parent, std::int32_t, std::int32_t) {
  m_lists[static_cast<std::size_t>(m_sides.Opened(parent))][Index(cell)] = NodeList::kOpen;
}

// This search's nodes never go back from CLOSED to OPEN; a textbook
// search's that do are opened again.
void CSearchCellRecorder::OnExpanded(std::int32_t cell) {
  m_lists[static_cast<std::size_t>(m_sides.Expanded())][Index(cell)] = NodeList::kClosed;
}

void CSearchCellRecorder::OnPropagated(std::int32_t cell, std::int32_t, std::int32_t, std::int32_t) {
  m_propagated[Index(cell)] = true;
}
