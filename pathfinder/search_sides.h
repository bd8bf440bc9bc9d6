#pragma once

#include <cstdint>

#include "pathfinder/map_geometry.h"

// Which frontier each step of a search belongs to, told from the steps
// alone, for whatever shows a search from both ends. Such a search reports
// its two ends first, the destination's before the start's, and then takes
// turns, one expansion each, the destination's side first; every step
// after an expansion belongs to the side that expanded. A search from one
// end reports one end, so every step is side 0's. Side 0 grows from the
// destination, side 1 from the start. Call the step's function once per
// step, in the search's order.
class CSearchSides {
 public:
  void Reset() { *this = CSearchSides(); }

  // A node put on OPEN through `parent`, kNoCell for an end.
  [[nodiscard]] int Opened(std::int32_t parent) {
    if (parent != kNoCell) return m_nCurrent;
    ++m_nEnds;
    return m_nEnds == 1 ? 0 : 1;
  }
  // OPEN's first node taken: the side whose turn it is.
  [[nodiscard]] int Expanded() {
    m_nCurrent = m_nEnds > 1 ? static_cast<int>(m_nExpanded % 2) : 0;
    ++m_nExpanded;
    return m_nCurrent;
  }
  // Any other step: a shorter route found by the side that expanded last.
  [[nodiscard]] int Other() const { return m_nCurrent; }

  // 2 once a second end has been reported, else 1.
  [[nodiscard]] int Sides() const { return m_nEnds > 1 ? 2 : 1; }
  // The side that takes OPEN's first node next.
  [[nodiscard]] int Next() const { return m_nEnds > 1 ? static_cast<int>(m_nExpanded % 2) : 0; }

 private:
  int m_nEnds = 0;
  std::int64_t m_nExpanded = 0;
  int m_nCurrent = 0;
};
