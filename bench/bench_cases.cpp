#include "bench_cases.h"

namespace {

constexpr std::int32_t kLastColumn = CPathfinder::kMapColumns - 1;
constexpr std::int32_t kLastRow = CPathfinder::kMapRows - 1;
constexpr std::int32_t kBlocked = 1;

void Block(BenchMap& map, std::int32_t column, std::int32_t row) {
  map[static_cast<std::size_t>(row * CPathfinder::kMapColumns + column)] = kBlocked;
}

// Column 20 blocked except the bottom row: from the top-left to the top-right
// corner the search must go all the way down and up again.
BenchMap ColumnWall() {
  constexpr std::int32_t kWallColumn = 20;
  BenchMap map{};
  for (std::int32_t row = 0; row < kLastRow; ++row) {
    Block(map, kWallColumn, row);
  }
  return map;
}

// Walls in every other column, the first open at the bottom, the next at the
// top, and so on: the only way from corner to corner runs the whole map up
// and down. Columns 38 and 39 stay open so that the far corner is floor.
BenchMap Serpentine() {
  BenchMap map{};
  bool gapAtBottom = true;
  for (std::int32_t column = 1; column < kLastColumn - 1; column += 2) {
    const std::int32_t gapRow = gapAtBottom ? kLastRow : 0;
    for (std::int32_t row = 0; row <= kLastRow; ++row) {
      if (row != gapRow) {
        Block(map, column, row);
      }
    }
    gapAtBottom = !gapAtBottom;
  }
  return map;
}

// The three cells around the top-left corner blocked: the search from the
// far corner floods every other cell before it gives up.
BenchMap WalledInCorner() {
  BenchMap map{};
  Block(map, 1, 0);
  Block(map, 0, 1);
  Block(map, 1, 1);
  return map;
}

}  // namespace

const std::vector<BenchCase>& BenchCases() {
  static const std::vector<BenchCase> cases = {
      {"open", BenchMap{}, {0, 0}, {kLastColumn, kLastRow}, true},
      {"wall", ColumnWall(), {0, 0}, {kLastColumn, 0}, true},
      {"serpentine", Serpentine(), {0, 0}, {kLastColumn, kLastRow}, true},
      {"walled_in", WalledInCorner(), {0, 0}, {kLastColumn, kLastRow}, false},
  };
  return cases;
}

std::int32_t CentreX(BenchCell cell) { return cell.column * CPathfinder::kTileSize + CPathfinder::kTileSize / 2; }

std::int32_t CentreY(BenchCell cell) { return cell.row * CPathfinder::kTileSize + CPathfinder::kTileSize / 2; }
