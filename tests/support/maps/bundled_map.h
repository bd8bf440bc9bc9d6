#pragma once

// The map that ships with the program, data/map1.txt, read by the tests on
// their own rather than by the reader they test.

#include <optional>
#include <string>

#include "tests/support/maps/test_map.h"

namespace test_map {

[[nodiscard]] const char* BundledMapPath();

// The file's bytes; empty when it cannot be read.
[[nodiscard]] std::string BundledMapText();

// Its digits as values. The file is plain, rows of digits and line ends
// (a test of the file holds it to that): nothing when it does not hold
// exactly one digit per cell.
[[nodiscard]] std::optional<MapValues> BundledMap();

}  // namespace test_map
