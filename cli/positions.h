#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the command's positions are given.
enum class PositionUnit : std::uint8_t {
  kTiles,   // map tiles: column 0 to 39, row 0 to 29
  kPixels,  // client pixels, any 32-bit values, handed to the search unchanged
};

// A path request in client pixels, as a pair of presses makes it.
struct PixelRequest {
  std::int32_t sx, sy, dx, dy;
  friend bool operator==(const PixelRequest&, const PixelRequest&) = default;
};

struct EndPosition {
  std::int32_t x, y;  // column and row for tiles
};

// A whole decimal integer that fits 32 bits: an optional minus sign and
// digits, nothing else.
[[nodiscard]] std::optional<std::int32_t> ReadInteger(std::string_view text);

// "X,Y" (or "COL,ROW"): two integers and one comma, no blanks.
[[nodiscard]] std::optional<EndPosition> ReadPair(std::string_view text);

// The request for two ends in `unit`: a tile is taken at its centre pixel.
// Returns the error text when a tile lies off the map; `what` names the ends
// in it ("START", "DEST", "SX SY", ...).
[[nodiscard]] std::string ToPixelRequest(EndPosition start, EndPosition destination, PositionUnit unit,
                                         PixelRequest& request, std::string_view startName,
                                         std::string_view destinationName);
