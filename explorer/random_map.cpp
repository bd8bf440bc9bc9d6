#include "random_map.h"

#include <random>

MapTiles RandomMap(int densityPercent, std::uint32_t seed, std::int32_t wallTile,
                    std::span<const MapTile> keepFloor) {
  // The engine's output is fixed by the language; the library's
  // distributions are not, so the chance is drawn from the raw numbers.
  std::mt19937 engine(seed);
  MapTiles values{};
  for (std::int32_t& value : values) {
    value = static_cast<int>(engine() % kMaxDensityPercent) < densityPercent ? wallTile : kFloorTile;
  }
  for (const MapTile cell : keepFloor) {
    if (IsOnMap(cell)) values[MapIndexOf(cell)] = kFloorTile;
  }
  return values;
}
