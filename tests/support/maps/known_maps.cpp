/*
 * Builds fixed maps, most by listing blocked cells for OpenMap; Stripes computes each value
 * instead.
 */
#include "tests/support/maps/known_maps.h"

#include "tests/support/maps/tile_colours.h"

namespace test_map {

MapValues ColumnFiveWall() {
  constexpr int kWallColumn = 5;
  constexpr int kLastWallRow = 10;
  std::vector<Cell> wall;
  for (int row = 0; row <= kLastWallRow; ++row) wall.push_back({kWallColumn, row});
  return OpenMap(wall);
}

MapValues WalledInCorner() { return OpenMap({{1, 0}, {0, 1}, {1, 1}}); }

MapValues ColumnTwentyWall() {
  constexpr int kWallColumn = 20;
  std::vector<Cell> wall;
  for (int row = 0; row < kRows - 1; ++row) wall.push_back({kWallColumn, row});
  return OpenMap(wall);
}

MapValues Serpentine() {
  std::vector<Cell> walls;
  bool gapAtBottom = true;
  // With 40 columns the walls stand at 1, 3 and so on to 37. The gap alternates between row 29 and
  // row 0, and the nineteenth and last wall has it at the bottom again.
  for (int column = 1; column < kColumns - 2; column += 2) {
    const int gapRow = gapAtBottom ? kRows - 1 : 0;
    for (int row = 0; row < kRows; ++row) {
      if (row != gapRow) walls.push_back({column, row});
    }
    gapAtBottom = !gapAtBottom;
  }
  return OpenMap(walls);
}

// Cell (12, 9) gets 21 % 10 = 1, for example.
MapValues Stripes() {
  MapValues values{};
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) values[MapIndexOf({column, row})] = (column + row) % kTileValues;
  return values;
}

}  // namespace test_map
