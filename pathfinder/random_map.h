#pragma once

#include <cstdint>
#include <random>
#include <span>

#include "pathfinder/map_geometry.h"

// Random maps, for the programs and tests that want maps not seen before.
// Header only, so that the test maps use it without linking the tools.

inline constexpr int kMaxDensityPercent = 100;
// As a wall value: each wall draws its own value from 1 to 9.
inline constexpr std::int32_t kAnyWallValue = -1;

// A map whose tiles are walls with a chance of `densityPercent` in a hundred
// each, floor otherwise, drawn from `engine`; the tiles in `keepFloor` stay
// floor. Walls take `wallValue`, or each its own with kAnyWallValue. The
// same engine state gives the same map on every machine.
[[nodiscard]] inline MapValues RandomMap(std::mt19937& engine, int densityPercent, std::int32_t wallValue,
                                         std::span<const MapTile> keepFloor = {}) {
  constexpr std::uint32_t kWallValues = 9;
  // The engine's output is fixed by the language; the library's
  // distributions are not, so the chances are drawn from the raw numbers.
  MapValues values{};
  for (std::int32_t& value : values) {
    if (static_cast<int>(engine() % kMaxDensityPercent) < densityPercent) {
      value = wallValue == kAnyWallValue ? static_cast<std::int32_t>(engine() % kWallValues) + 1 : wallValue;
    }
  }
  for (const MapTile tile : keepFloor) {
    if (IsOnMap(tile)) values[MapIndexOf(tile)] = 0;
  }
  return values;
}

// A share such as 0.3 would be taken as 0 percent.
MapValues RandomMap(std::mt19937& engine, double, std::int32_t, std::span<const MapTile> = {}) = delete;

// The same from a fresh engine seeded with `seed`.
[[nodiscard]] inline MapValues RandomMap(int densityPercent, std::uint32_t seed, std::int32_t wallValue,
                                         std::span<const MapTile> keepFloor = {}) {
  std::mt19937 engine(seed);
  return RandomMap(engine, densityPercent, wallValue, keepFloor);
}
