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

// Whether the search must find a path is worked out from the map, not
// written beside it, so that a case edited into a dead end is measured as one.
BenchCase Case(const char* name, const MapValues& map, Cell start, Cell destination) {
  return {name, map, start, destination, test_map::Reaches(map, start, destination)};
}

}  // namespace

const std::vector<BenchCase>& BenchCases() {
  static const std::vector<BenchCase> cases = {
      Case("open", test_map::OpenMap(), {0, 0}, {kLastColumn, kLastRow}),
      Case("wall", test_map::ColumnTwentyWall(), {0, 0}, {kLastColumn, 0}),
      Case("serpentine", test_map::Serpentine(), {0, 0}, {kLastColumn, kLastRow}),
      // The search from the far corner floods every other cell before it
      // gives up.
      Case("walled_in", test_map::WalledInCorner(), {0, 0}, {kLastColumn, kLastRow}),
  };
  return cases;
}
