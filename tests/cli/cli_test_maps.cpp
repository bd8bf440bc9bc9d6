#include "cli_test_maps.h"

std::string MapFileText(const TileMap& map) {
  std::string text;
  for (int row = 0; row < CPathfinder::kMapRows; ++row) {
    for (int column = 0; column < CPathfinder::kMapColumns; ++column) {
      text += static_cast<char>('0' + map[static_cast<std::size_t>(row * CPathfinder::kMapColumns + column)]);
    }
    text += '\n';
  }
  return text;
}

TileMap RandomMap(std::mt19937& random, double blockedShare) {
  std::bernoulli_distribution blocked(blockedShare);
  std::uniform_int_distribution<std::int32_t> wall(1, 9);
  TileMap map{};
  for (std::int32_t& value : map) value = blocked(random) ? wall(random) : 0;
  return map;
}
