/*
 * Reduces the search's events to a final state per cell: a later event overwrites the list, while
 * a propagation mark, once set, stays until Reset.
 */
#include "pathfinder/search_cell_recorder.h"

void CSearchCellRecorder::Reset() {
  m_lists.fill(NodeList::kNone);
  m_propagated.fill(false);
}

void CSearchCellRecorder::OnOpened(std::int32_t cell, std::int32_t, std::int32_t, std::int32_t) {
  m_lists[Index(cell)] = NodeList::kOpen;
}

// A node never goes back from CLOSED to OPEN.
void CSearchCellRecorder::OnExpanded(std::int32_t cell) { m_lists[Index(cell)] = NodeList::kClosed; }

void CSearchCellRecorder::OnPropagated(std::int32_t cell, std::int32_t, std::int32_t, std::int32_t) {
  m_propagated[Index(cell)] = true;
}
