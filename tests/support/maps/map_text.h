#pragma once

// Maps written out as map files hold them: a digit per cell, row by row.

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/maps/test_map.h"

namespace test_map {

// How the digits are laid out. By default 30 lines of 40 digits, each line
// ended by a line feed, the last one too: the bundled map's layout.
struct MapTextLayout {
  std::string_view afterDigit = {};  // after every digit: a separator, or nothing
  std::string_view lineEnd = "\n";  // after every row of digits
};

// The values must be digits, 0 to 9.
[[nodiscard]] std::string MapText(const MapValues& values, const MapTextLayout& layout = {});

// Writes the map's text to `path`; whether all of it was written.
[[nodiscard]] bool WriteMapFile(const std::filesystem::path& path, const MapValues& values);

}  // namespace test_map
