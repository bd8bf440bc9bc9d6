#include "cli/output_text.h"

#include <algorithm>
#include <charconv>

#include "pathfinder/library_gaps.h"

namespace {

constexpr std::size_t kNumberRoom = 32;
constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

void AppendInteger(std::string& out, std::int64_t value) {
  char digits[kNumberRoom];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  // By length, not by a pair of iterators, whose overload takes the
  // general replacing path: a batch answer appends some sixty numbers.
  out.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

void AppendTextFigure(std::string& out, const char* label, std::int64_t value) {
  out += label;
  out += ": ";
  AppendInteger(out, value);
  out += '\n';
}

void AppendJsonKey(std::string& out, const char* key) {
  out += ",\"";
  out += key;
  out += "\":";
}

void AppendJsonFigure(std::string& out, const char* key, std::int64_t value) {
  AppendJsonKey(out, key);
  AppendInteger(out, value);
}

void AppendDecimal(std::string& out, double value, int decimals) {
  char digits[kNumberRoom + 320];  // a double's integer part may have 309 digits
  const auto result = FormatFixed(digits, digits + sizeof digits, value, decimals);
  out.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

void AppendCost(std::string& out, PathCost cost) {
  if (cost.roots == 0) {
    AppendInteger(out, cost.units);
    return;
  }
  char digits[kNumberRoom];
  const auto result = FormatShortest(digits, digits + sizeof digits, cost.Value());
  out.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

void AppendMicroseconds(std::string& out, std::chrono::nanoseconds elapsed) {
  CTextWriter writer(out, kMicrosecondsRoom);
  WriteMicroseconds(writer, elapsed);
}

void WriteMicroseconds(CTextWriter& writer, std::chrono::nanoseconds elapsed) {
  // Tenths of a microsecond, rounded to nearest, in whole numbers: no
  // floating point, so the same time always prints the same. Rounded from
  // the remainder, so that no duration overflows; a time measured on a
  // steady clock is never below 0.
  constexpr std::int64_t kNanosecondsPerTenth = 100;
  const std::int64_t nanoseconds = std::max<std::int64_t>(elapsed.count(), 0);
  const std::int64_t tenths = nanoseconds / kNanosecondsPerTenth +
                              (nanoseconds % kNanosecondsPerTenth >= kNanosecondsPerTenth / 2 ? 1 : 0);
  writer.Integer(tenths / 10);
  writer.Put('.');
  writer.Put(static_cast<char>('0' + tenths % 10));
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHexDigits[byte >> 4];
          out += kHexDigits[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::string QuotedForMessage(std::string_view text) {
  // Cut where a character begins, never inside one.
  std::size_t shown = std::min(text.size(), kMostQuotedBytes);
  while (shown < text.size() && shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
  std::string quoted = "'";
  for (const char c : text.substr(0, shown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      quoted += "\\x";
      quoted += kHexDigits[byte >> 4];
      quoted += kHexDigits[byte & 0xF];
    } else {
      quoted += c;
    }
  }
  if (shown < text.size()) return quoted + "...' (" + std::to_string(text.size()) + " bytes)";
  return quoted + "'";
}
