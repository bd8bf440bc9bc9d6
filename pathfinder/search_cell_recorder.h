#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "pathfinder/map_geometry.h"
#include "pathfinder/search_observer.h"

// Records, cell by cell, what a picture of a search shows: which list holds
// the cell's node at the end, and whether the cell's g fell while a shorter
// route was pushed down to it. Reset it before each request.
class CSearchCellRecorder final : public CSearchObserver {
 public:
  CSearchCellRecorder() { Reset(); }

  void Reset();
  // Which list held the cell's node when the search ended.
  [[nodiscard]] NodeList ListOf(std::int32_t cell) const { return m_lists[Index(cell)]; }
  [[nodiscard]] bool FellByPropagation(std::int32_t cell) const { return m_propagated[Index(cell)]; }

  void OnOpened(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override;
  void OnExpanded(std::int32_t cell) override;
  void OnPropagated(std::int32_t cell, std::int32_t parent, std::int32_t g, std::int32_t f) override;

 private:
  // Cells come from the search, which only names cells of the grid.
  static std::size_t Index(std::int32_t cell) {
    assert(cell >= 0 && cell < kGridCells);
    return static_cast<std::size_t>(cell);
  }

  std::array<NodeList, kGridCells> m_lists;
  std::array<bool, kGridCells> m_propagated;
};
