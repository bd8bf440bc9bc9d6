/*
 * Takes the bundled map's digits in file order as cell values and skips every other character, so
 * line breaks play no part in the result.
 */
#include "tests/support/maps/bundled_map.h"

#include <fstream>
#include <iterator>

namespace test_map {

const char* BundledMapPath() { return ZANDREL_BUNDLED_MAP; }

std::string BundledMapText() {
  std::ifstream in(BundledMapPath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<MapValues> BundledMap() {
  MapValues values{};
  std::size_t count = 0;
  for (const char c : BundledMapText()) {
    if (c < '0' || c > '9') continue;
    // One digit too many is refused here, before it could be written past the end.
    if (count == values.size()) return std::nullopt;
    values[count++] = c - '0';
  }
  if (count != values.size()) return std::nullopt;
  return values;
}

}  // namespace test_map
