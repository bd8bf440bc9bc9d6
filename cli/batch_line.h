#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/positions.h"

// One line of a batch: "SX SY DX DY", four integers separated by blanks or
// tabs, in the unit of the command line. A carriage return before the line
// feed is a line end too; a line of blanks holds no request.
struct BatchLine {
  enum class Kind : std::uint8_t { kBlank, kRequest, kMalformed };
  Kind kind = Kind::kBlank;
  PixelRequest request{};
  std::string error;  // for kMalformed: what is wrong, one line
};

[[nodiscard]] BatchLine ReadBatchLine(std::string_view line, PositionUnit unit);
