/*
 * Draws a map first, then two different tiles on it.
 */
#include "tests/support/maps/random_search.h"

namespace test_map {

RandomSearch DrawRandomSearch(std::mt19937& random, int densityPercent) {
  std::uniform_int_distribution<int> column(0, kColumns - 1);
  std::uniform_int_distribution<int> row(0, kRows - 1);
  RandomSearch search{RandomMap(random, densityPercent, 1), {}, {}};
  search.from = {column(random), row(random)};
  do {
    search.to = {column(random), row(random)};
  } while (search.to == search.from);
  // Either tile may have been drawn blocked, so both are opened afterwards; this can lower the
  // blocked share slightly.
  search.map[MapIndexOf(search.from)] = 0;
  search.map[MapIndexOf(search.to)] = 0;
  return search;
}

}  // namespace test_map
