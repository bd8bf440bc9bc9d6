#pragma once

// Maps that many tests search on, each built for what it shows.

#include "tests/support/maps/test_map.h"

namespace test_map {

// Column 5 blocked from row 0 to row 10: from (0, 0) to (10, 0) the search
// finds shorter routes to cells it has already expanded and pushes them
// down to their successors.
[[nodiscard]] MapValues ColumnFiveWall();

// Cell (0, 0) walled in by its three neighbours: a search from anywhere
// else to it floods every other cell and runs out of candidates.
[[nodiscard]] MapValues WalledInCorner();

// Column 20 blocked except the bottom row: from the top-left to the
// top-right corner the search must go all the way down and up again.
[[nodiscard]] MapValues ColumnTwentyWall();

// Walls in every other column, the first open at the bottom, the next at the
// top, and so on: the only way from corner to corner runs the whole map up
// and down. Columns 38 and 39 stay open so that the far corner is floor.
[[nodiscard]] MapValues Serpentine();

// Value (column + row) % 10 in every cell: every tile value in every column
// and row position, so that a mix-up of rows, columns or tiles shows.
[[nodiscard]] MapValues Stripes();

}  // namespace test_map
