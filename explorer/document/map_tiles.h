#pragma once

#include <array>
#include <cstdint>

#include "pathfinder/map_geometry.h"

// The tile map as the explorer edits it: one tile value from 0 to 9 per
// tile, by map index, the layout the pathfinder is built from.
using MapTiles = std::array<std::int32_t, kMapTiles>;

inline constexpr std::int32_t kFloorTile = 0;
inline constexpr std::int32_t kTileKinds = 10;
