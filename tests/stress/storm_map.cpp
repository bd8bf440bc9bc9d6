#include "storm_map.h"

#include <vector>

namespace stress_test {
namespace {

using gui_test::kColumns;
using gui_test::kRows;
using gui_test::kTile;

// Every third row is a wall.
constexpr int kPeriod = 3;

bool IsWallRow(int row) { return row % kPeriod == kPeriod - 1; }

std::size_t IndexOf(int column, int row) { return static_cast<std::size_t>(row * kColumns + column); }

}  // namespace

MapValues SerpentineMap() {
  MapValues values{};
  for (int row = 0; row < kRows; ++row) {
    if (!IsWallRow(row)) continue;
    const int wall = row / kPeriod;
    const int gap = wall % 2 == 0 ? kColumns - 1 : 0;
    // Walls of every blocked tile, for a map worth looking at.
    for (int column = 0; column < kColumns; ++column)
      if (column != gap || row == kRows - 1) values[IndexOf(column, row)] = 1 + (wall + column) % 9;
  }
  return values;
}

bool OnFloor(const MapValues& values, Point press) {
  if (press.x < 0 || press.y < 0 || press.x >= kColumns * kTile || press.y >= kRows * kTile) return false;
  return values[IndexOf(press.x / kTile, press.y / kTile)] == 0;
}

bool SameCell(Point a, Point b) { return a.x / kTile == b.x / kTile && a.y / kTile == b.y / kTile; }

bool GivesPath(const MapValues& values, Point from, Point to) {
  return OnFloor(values, from) && OnFloor(values, to) && !SameCell(from, to);
}

bool FloorConnected(const MapValues& values) {
  std::vector<bool> seen(values.size(), false);
  std::vector<std::pair<int, int>> todo;
  int floor = 0;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (values[IndexOf(column, row)] == 0 && floor++ == 0) {
        todo.emplace_back(column, row);
        seen[IndexOf(column, row)] = true;
      }
  int reached = 0;
  while (!todo.empty()) {
    const auto [column, row] = todo.back();
    todo.pop_back();
    ++reached;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int c = column + dx;
        const int r = row + dy;
        if (c < 0 || r < 0 || c >= kColumns || r >= kRows) continue;
        if (values[IndexOf(c, r)] != 0 || seen[IndexOf(c, r)]) continue;
        seen[IndexOf(c, r)] = true;
        todo.emplace_back(c, r);
      }
    }
  }
  return reached == floor;
}

Point LastCorner() {
  // The last corridor, rows 27 and 28, is entered at the right: its far
  // end is at the left.
  return {kTile / 2, (kRows - 2) * kTile + kTile / 2};
}

}  // namespace stress_test
