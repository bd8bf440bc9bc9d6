#include "pathfinder/search_cell_recorder.h"

void CSearchCellRecorder::Reset() {
  m_lists.fill(SearchCellList::kUnseen);
  m_propagated.fill(false);
}

void CSearchCellRecorder::OnOpened(std::int32_t tile, std::int32_t, std::int32_t, std::int32_t) {
  m_lists[Index(tile)] = SearchCellList::kOpen;
}

// A node never goes back from CLOSED to OPEN.
void CSearchCellRecorder::OnExpanded(std::int32_t tile) { m_lists[Index(tile)] = SearchCellList::kClosed; }

void CSearchCellRecorder::OnImprovedOpen(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

void CSearchCellRecorder::OnImprovedClosed(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

void CSearchCellRecorder::OnPropagated(std::int32_t tile, std::int32_t, std::int32_t, std::int32_t) {
  m_propagated[Index(tile)] = true;
}

void CSearchCellRecorder::OnSearchEnded(bool) {}
