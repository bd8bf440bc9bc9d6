#include "bench_cases.h"

#include "tests/support/maps/floor_areas.h"
#include "tests/support/maps/known_maps.h"

namespace {

using test_map::Cell;
using test_map::kColumns;
using test_map::kRows;
using test_map::MapValues;

constexpr int kLastColumn = kColumns - 1;
constexpr int kLastRow = kRows - 1;

// Column 20 blocked except the bottom row: from the top-left to the top-right
// corner the search must go all the way down and up again.
MapValues ColumnWall() {
  constexpr int kWallColumn = 20;
  std::vector<Cell> wall;
  for (int row = 0; row < kLastRow; ++row) wall.push_back({kWallColumn, row});
  return test_map::OpenMap(wall);
}

// Walls in every other column, the first open at the bottom, the next at the
// top, and so on: the only way from corner to corner runs the whole map up
// and down. Columns 38 and 39 stay open so that the far corner is floor.
MapValues Serpentine() {
  std::vector<Cell> walls;
  bool gapAtBottom = true;
  for (int column = 1; column < kLastColumn - 1; column += 2) {
    const int gapRow = gapAtBottom ? kLastRow : 0;
    for (int row = 0; row <= kLastRow; ++row) {
      if (row != gapRow) walls.push_back({column, row});
    }
    gapAtBottom = !gapAtBottom;
  }
  return test_map::OpenMap(walls);
}

// Whether the search must find a path is worked out from the map, not
// written beside it, so that a case edited into a dead end is measured as one.
BenchCase Case(const char* name, const MapValues& map, Cell start, Cell destination) {
  return {name, map, start, destination, test_map::Reaches(map, start, destination)};
}

}  // namespace

const std::vector<BenchCase>& BenchCases() {
  static const std::vector<BenchCase> cases = {
      Case("open", test_map::OpenMap(), {0, 0}, {kLastColumn, kLastRow}),
      Case("wall", ColumnWall(), {0, 0}, {kLastColumn, 0}),
      Case("serpentine", Serpentine(), {0, 0}, {kLastColumn, kLastRow}),
      // The search from the far corner floods every other cell before it
      // gives up.
      Case("walled_in", test_map::WalledInCorner(), {0, 0}, {kLastColumn, kLastRow}),
  };
  return cases;
}
