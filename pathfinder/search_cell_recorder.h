#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "pathfinder/map_geometry.h"
#include "pathfinder/search_observer.h"
#include "pathfinder/search_sides.h"

// Records, cell by cell, what a picture of a search shows: which list holds
// the cell's node at the end, on each side of a search from both ends
// (CSearchSides), and whether the cell's g fell while a shorter route was
// pushed down to it. Reset it before each request.
class CSearchCellRecorder final : public CSearchObserver {
 public:
  CSearchCellRecorder() { Reset(); }

  void Reset();
  // 2 once the search has reported a second end: it grows from both.
  [[nodiscard]] int Sides() const { return m_sides.Sides(); }
  // Which list held the cell's node when the search ended: side 0's, or
  // side 1's where side 0 has none.
  [[nodiscard]] NodeList ListOf(std::int32_t cell) const {
    const NodeList first = ListOn(0, cell);
    return first != NodeList::kNone ? first : ListOn(1, cell);
  }
  // A side's list: 0 grown from the destination (a one-ended search's
  // only side), 1 from the start.
  [[nodiscard]] NodeList ListOn(int side, std::int32_t cell) const {
    return m_lists[side == 1 ? 1 : 0][Index(cell)];
  }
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

  CSearchSides m_sides;
  std::array<std::array<NodeList, kGridCells>, 2> m_lists;
  std::array<bool, kGridCells> m_propagated;
};
