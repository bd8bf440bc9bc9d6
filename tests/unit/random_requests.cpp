/*
 * Draws test maps and press coordinates from a generator that the caller owns. Both functions
 * advance it, so a run repeats only with the same seed and the same order of calls. A map starts
 * as all floor, and every shape but the open one writes walls over it.
 */
#include "random_requests.h"

MapValues RandomMap(std::mt19937& random, int shape) {
  MapValues map{};
  std::uniform_int_distribution<int> digit(1, 9);
  auto at = [&](int column, int row) -> std::int32_t& { return map[test_map::MapIndexOf({column, row})]; };
  switch (shape) {
    case 0:  // open
      break;
    case 1:
    case 2:
    case 3:
    case 4: {  // scattered obstacles, density 10 % to 55 %
      // Each step in shape adds 15 points, so shape 3 blocks about 40 % of the cells.
      std::bernoulli_distribution blocked(0.1 + 0.15 * (shape - 1));
      for (std::int32_t& value : map) {
        value = blocked(random) ? digit(random) : 0;
      }
      break;
    }
    case 5: {  // vertical and horizontal walls with a few gaps
      std::uniform_int_distribution<int> column(0, 39), row(0, 29), gap(1, 4);
      for (int wall = 0; wall < 6; ++wall) {
        const int c = column(random);
        for (int r = 0; r < 30; ++r) {
          at(c, r) = 1;
        }
        // Gap rows are drawn independently and may coincide, and a wall drawn later can close a
        // gap again, so the map may end up split.
        for (int g = gap(random); g > 0; --g) {
          at(c, row(random)) = 0;
        }
        const int r = row(random);
        for (int cc = 0; cc < 40; ++cc) {
          at(cc, r) = 1;
        }
        for (int g = gap(random); g > 0; --g) {
          at(column(random), r) = 0;
        }
      }
      break;
    }
    default: {  // serpentine corridors, sometimes sealed
      std::bernoulli_distribution sealed(0.2);
      for (int c = 1; c < 40; c += 2) {
        // The openings alternate: column 1 opens at row 0, column 3 at row 29, so a route runs the
        // full height between two walls.
        const bool top = (c / 2) % 2 == 0;
        for (int r = 0; r < 30; ++r) {
          at(c, r) = 1;
        }
        if (!sealed(random)) {
          at(c, top ? 0 : 29) = 0;
        }
      }
      break;
    }
  }
  return map;
}

// 17 of 20 draws land on the map; the other three kinds get one in 20 each.
std::int32_t RandomCoordinate(std::mt19937& random, std::int32_t mapPixels) {
  std::uniform_int_distribution<int> kind(0, 19);
  switch (kind(random)) {
    case 0:
      return std::uniform_int_distribution<std::int32_t>(-16, -1)(random);
    case 1:
      return std::uniform_int_distribution<std::int32_t>(mapPixels, mapPixels + 40)(random);
    case 2:
      return std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(random);
    default:
      return std::uniform_int_distribution<std::int32_t>(0, mapPixels - 1)(random);
  }
}
