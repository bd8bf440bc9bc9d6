#pragma once

// Random maps and press positions for the tests that compare the search
// with the reference model over many requests.

#include <cstdint>
#include <random>

#include "path_reading.h"

// The map shapes RandomMap draws, from empty to dense, plus walls with gaps
// and serpentine corridors.
inline constexpr int kMapShapes = 7;
inline constexpr const char* kMapShapeNames[kMapShapes] = {"Open",      "Sparse",        "Scattered", "Dense",
                                                          "VeryDense", "WallsWithGaps", "Corridors"};

[[nodiscard]] MapValues RandomMap(std::mt19937& random, int shape);

// A pixel coordinate for a press: mostly on the map, sometimes in the
// border band beside it or anywhere in the int range.
[[nodiscard]] std::int32_t RandomCoordinate(std::mt19937& random, std::int32_t mapPixels);
