/*
 * Builds a map's text in memory, then saves it in the default layout.
 */
#include "tests/support/maps/map_text.h"

#include <fstream>

namespace test_map {

std::string MapText(const MapValues& values, const MapTextLayout& layout) {
  std::string text;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Works for single digits only: 7 gives '7', but 10 would give a character that is no digit.
      text += static_cast<char>('0' + ValueAt(values, {column, row}));
      text += layout.afterDigit;
    }
    text += layout.lineEnd;
  }
  return text;
}

bool WriteMapFile(const std::filesystem::path& path, const MapValues& values) {
  const std::string text = MapText(values);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so a late write error still shows in fail().
  out.close();
  return !out.fail();
}

}  // namespace test_map
