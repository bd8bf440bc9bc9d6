#pragma once

#include <cstdint>
#include <span>

#include "map_tiles.h"

inline constexpr int kMaxDensityPercent = 100;

// A map whose cells are walls of `wallTile` with a chance of
// `densityPercent` in a hundred each, floor otherwise; the cells in
// `keepFloor` stay floor. The same seed gives the same map on every machine.
[[nodiscard]] MapTiles RandomMap(int densityPercent, std::uint32_t seed, std::int32_t wallTile,
                                  std::span<const MapTile> keepFloor);
