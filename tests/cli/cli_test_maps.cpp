/*
 * Draws each tile of a map from the caller's generator, so its state decides the map.
 */
#include "cli_test_maps.h"

test_map::MapValues RandomMap(std::mt19937& random, double blockedShare) {
  std::bernoulli_distribution blocked(blockedShare);
  std::uniform_int_distribution<std::int32_t> wall(1, 9);
  test_map::MapValues map{};
  for (std::int32_t& value : map) value = blocked(random) ? wall(random) : 0;
  return map;
}
