/*
 * Labels connected floor by flood fill, so that asking for a path becomes comparing two labels.
 * Reaches repeats the whole fill on every call; for many questions about one map, call
 * FindFloorAreas once and Joins for each pair.
 */
#include "tests/support/maps/floor_areas.h"

namespace test_map {

FloorAreas FindFloorAreas(const MapValues& values) {
  FloorAreas areas{std::vector<int>(values.size(), kNoArea), {}};
  std::vector<Cell> pending;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Cell first{column, row};
      if (!IsFloor(ValueAt(values, first)) || areas.areaOf[MapIndexOf(first)] != kNoArea) continue;
      const int area = static_cast<int>(areas.sizes.size());
      areas.sizes.push_back(0);
      areas.areaOf[MapIndexOf(first)] = area;
      pending.push_back(first);
      while (!pending.empty()) {
        const Cell cell = pending.back();
        pending.pop_back();
        ++areas.sizes.back();
        for (int dr = -1; dr <= 1; ++dr) {
          for (int dc = -1; dc <= 1; ++dc) {
            const Cell next{cell.column + dc, cell.row + dr};
            if (!IsOnMap(next) || !IsFloor(ValueAt(values, next)) || areas.areaOf[MapIndexOf(next)] != kNoArea) continue;
            // Labelled when pushed rather than when popped, so that no cell is pushed twice and
            // sizes counts each once.
            areas.areaOf[MapIndexOf(next)] = area;
            pending.push_back(next);
          }
        }
      }
    }
  }
  return areas;
}

bool Joins(const FloorAreas& areas, Cell from, Cell to) {
  const int area = areas.areaOf[MapIndexOf(from)];
  // Two blocked cells share kNoArea, so equal labels alone would wrongly join them.
  return area != kNoArea && area == areas.areaOf[MapIndexOf(to)];
}

bool Reaches(const MapValues& values, Cell from, Cell to) { return Joins(FindFloorAreas(values), from, to); }

}  // namespace test_map
