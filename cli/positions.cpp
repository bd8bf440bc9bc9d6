/*
 * Turns the text of positions into numbers and two numbered ends into a pixel request. Reading is
 * strict and knows nothing of the map; the range check comes later, in ToPixelRequest, and for
 * tiles only. Bad text yields an empty optional, a tile off the map an error text.
 */
#include "cli/positions.h"

#include <charconv>

#include "pathfinder/map_geometry.h"

namespace {

std::string OffTheMap(std::string_view name, EndPosition tile) {
  return std::string(name) + " " + std::to_string(tile.x) + "," + std::to_string(tile.y) +
         " is not a tile of the map (columns 0 to " + std::to_string(kMapColumns - 1) +
         ", rows 0 to " + std::to_string(kMapRows - 1) + ")";
}

}  // namespace

std::optional<std::int32_t> ReadInteger(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes a minus sign but no plus sign and no blanks, and
  // refuses a value out of range: exactly the form wanted.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "-7" is read as -7, while "12a" stops early and 2147483648
  // overflows, so both are refused.
  if (error != std::errc{} || stop != end) {
    return std::nullopt;
  }
  return value;
}

std::optional<EndPosition> ReadPair(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::int32_t> x = ReadInteger(text.substr(0, comma));
  // A second comma is caught here: "1,2,3" leaves "2,3", where reading stops before the end. "5,"
  // leaves an empty text, refused too.
  const std::optional<std::int32_t> y = ReadInteger(text.substr(comma + 1));
  if (!x || !y) {
    return std::nullopt;
  }
  return EndPosition{*x, *y};
}

std::string ToPixelRequest(EndPosition start, EndPosition destination, PositionUnit unit, PixelRequest& request,
                           std::string_view startName, std::string_view destinationName) {
  if (unit == PositionUnit::kPixels) {
    request = {start.x, start.y, destination.x, destination.y};
    return {};
  }
  // The start is checked before the destination, so with both off the map only the start is named.
  // `request` is left as it was on either error.
  if (!IsOnMap({start.x, start.y})) {
    return OffTheMap(startName, start);
  }
  if (!IsOnMap({destination.x, destination.y})) {
    return OffTheMap(destinationName, destination);
  }
  request = {TileCentre(start.x), TileCentre(start.y), TileCentre(destination.x), TileCentre(destination.y)};
  return {};
}
