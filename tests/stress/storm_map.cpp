#include "storm_map.h"

#include <optional>

#include "tests/support/maps/floor_areas.h"

namespace stress_test {
namespace {

using gui_test::kColumns;
using gui_test::kRows;
using test_map::CellOfPress;

// Every third row is a wall.
constexpr int kPeriod = 3;

bool IsWallRow(int row) { return row % kPeriod == kPeriod - 1; }

}  // namespace

MapValues SerpentineMap() {
  MapValues values{};
  for (int row = 0; row < kRows; ++row) {
    if (!IsWallRow(row)) continue;
    const int wall = row / kPeriod;
    const int gap = wall % 2 == 0 ? kColumns - 1 : 0;
    // Walls of every blocked tile, for a map worth looking at.
    for (int column = 0; column < kColumns; ++column)
      if (column != gap || row == kRows - 1) values[test_map::MapIndexOf({column, row})] = 1 + (wall + column) % 9;
  }
  return values;
}

bool OnFloor(const MapValues& values, Point press) {
  const std::optional<test_map::Cell> cell = CellOfPress(press.x, press.y);
  return cell.has_value() && test_map::IsFloor(test_map::ValueAt(values, *cell));
}

bool SameCell(Point a, Point b) {
  const std::optional<test_map::Cell> cell = CellOfPress(a.x, a.y);
  return cell.has_value() && cell == CellOfPress(b.x, b.y);
}

bool GivesPath(const MapValues& values, Point from, Point to) {
  return OnFloor(values, from) && OnFloor(values, to) && !SameCell(from, to);
}

bool FloorConnected(const MapValues& values) { return test_map::FindFloorAreas(values).sizes.size() <= 1; }

Point LastCorner() {
  // The last corridor, rows 27 and 28, is entered at the right: its far
  // end is at the left.
  return CentrePress({0, kRows - 2});
}

}  // namespace stress_test
