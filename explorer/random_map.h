#pragma once

#include <cstdint>
#include <span>

#include "map_tiles.h"
#include "pathfinder/random_map.h"

// The shared random map with the explorer's cells kept floor.
[[nodiscard]] MapTiles RandomMap(int densityPercent, std::uint32_t seed, std::int32_t wallTile,
                                  std::span<const MapCell> keepFloor);
