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

MapValues Stripes() {
  MapValues values{};
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) values[MapIndexOf({column, row})] = (column + row) % kTileValues;
  return values;
}

}  // namespace test_map
