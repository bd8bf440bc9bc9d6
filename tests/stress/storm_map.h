#pragma once

// The map the press storm runs on, and what a press on it must lead to,
// worked out from the map alone.

#include "framework/point.h"
#include "gui_support.h"

namespace stress_test {

using gui_test::MapValues;

// Corridors two cells high between walls that each leave one gap, at the
// right and the left end by turns: all floor is connected, so no request
// ends in the error box, and the way from the first corridor to the last
// passes every floor cell.
[[nodiscard]] MapValues SerpentineMap();

// A press on the centre of a cell.
[[nodiscard]] constexpr Point CentrePress(test_map::Cell cell) {
  const test_map::Pixel centre = test_map::CentreOf(cell);
  return {centre.x, centre.y};
}

// Whether the press lands on a floor cell.
[[nodiscard]] bool OnFloor(const MapValues& values, Point press);
// Whether both presses land in one cell of the map.
[[nodiscard]] bool SameCell(Point a, Point b);
// Whether a destination press at `to` gives a path from a start pressed at
// `from`.
[[nodiscard]] bool GivesPath(const MapValues& values, Point from, Point to);

// Whether all floor is one area that a path can cross.
[[nodiscard]] bool FloorConnected(const MapValues& values);

// The two ends of the serpentine: the search between them makes a node for
// every floor cell, as many as any search on the map can make.
inline constexpr Point kFirstCorner = CentrePress({0, 0});
[[nodiscard]] Point LastCorner();

}  // namespace stress_test
