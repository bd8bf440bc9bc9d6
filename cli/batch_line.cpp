/*
 * Splits one line of a batch into fields, turns each into an integer and hands them to
 * ToPixelRequest, which fills the request or returns an error text. The checks run in that order
 * and the first to fail gives the message.
 */
#include "cli/batch_line.h"

#include <array>
#include <limits>

namespace {

constexpr std::size_t kFields = 4;
constexpr std::array<const char*, kFields> kFieldNames = {"SX", "SY", "DX", "DY"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

BatchLine Malformed(std::string error) { return {BatchLine::Kind::kMalformed, {}, std::move(error)}; }

}  // namespace

BatchLine ReadBatchLine(std::string_view line, PositionUnit unit) {
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  std::array<std::string_view, kFields> fields;
  std::size_t count = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    std::size_t stop = at;
    while (stop < line.size() && !IsBlank(line[stop])) {
      ++stop;
    }
    // Fields past the fourth are counted but not stored, which keeps the writes inside the array
    // while the message still gives the true number: "1 2 3 4 5 6" is reported as 6 fields.
    if (count < kFields) {
      fields[count] = line.substr(at, stop - at);
    }
    ++count;
    at = stop;
  }
  // A default BatchLine is of kind kBlank; an empty line or a lone carriage return ends here too.
  if (count == 0) {
    return {};
  }
  if (count != kFields) {
    return Malformed("expected 4 integers SX SY DX DY, found " + std::to_string(count) +
                     (count == 1 ? " field" : " fields"));
  }
  std::array<std::int32_t, kFields> values{};
  for (std::size_t i = 0; i < kFields; ++i) {
    const std::optional<std::int32_t> value = ReadInteger(fields[i]);
    if (!value) {
      return Malformed("field " + std::to_string(i + 1) + " (" + kFieldNames[i] + ") is not an integer from " +
                       std::to_string(std::numeric_limits<std::int32_t>::min()) + " to " +
                       std::to_string(std::numeric_limits<std::int32_t>::max()));
    }
    values[i] = *value;
  }
  BatchLine read{BatchLine::Kind::kRequest, {}, {}};
  std::string error = ToPixelRequest({values[0], values[1]}, {values[2], values[3]}, unit, read.request, "the start",
                                     "the destination");
  if (!error.empty()) {
    return Malformed(std::move(error));
  }
  return read;
}
