#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "tests/unit/path_reading.h"

// Maps for the command's tests, as map files.

// 30 lines of 40 digits.
[[nodiscard]] std::string MapFileText(const TileMap& map);

// A seeded map with about `blockedShare` of its tiles blocked, values 1 to 9
// so that every tile of the strip shows.
[[nodiscard]] TileMap RandomMap(std::mt19937& random, double blockedShare);
