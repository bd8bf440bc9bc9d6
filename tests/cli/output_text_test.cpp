/*
 * Checks three text helpers against tables of inputs and their exact results: times written as
 * microseconds, strings written as JSON, and text quoted for messages. The first two append to a
 * string the caller owns, while the third returns a new one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "cli/output_text.h"

namespace {

using std::chrono::nanoseconds;

// Halves round up, so 49 ns gives 0.0 and 50 ns gives 0.1. The largest int64 rules out adding 50
// before dividing, which would overflow.
TEST(OutputText, MicrosecondsHaveOneDecimalRoundedToNearest) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0.0"}, {49, "0.0"}, {50, "0.1"}, {1049, "1.0"}, {1050, "1.1"}, {999'950, "1000.0"}, {123'456'789, "123456.8"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775.8"}, {-1, "0.0"},
  };
  for (const auto& [ns, text] : cases) {
    std::string out;
    AppendMicroseconds(out, nanoseconds(ns));
    EXPECT_EQ(out, text) << ns << " ns";
  }
}

// The explicit length 9 keeps the NUL byte, which would otherwise end the literal. Byte 0x7f and
// UTF-8 bytes pass through unescaped.
TEST(OutputText, JsonStringsEscapeQuotesBackslashesAndControlBytes) {
  const std::pair<std::string, const char*> cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"tab\tline\nreturn\r", R"("tab\tline\nreturn\r")"},
      {std::string("nul\0bell\x07", 9) + "\x1f", R"("nul\u0000bell\u0007\u001f")"},
      {"caf\xc3\xa9 \x7f", "\"caf\xc3\xa9 \x7f\""},
  };
  for (const auto& [text, json] : cases) {
    std::string out;
    AppendJsonString(out, text);
    EXPECT_EQ(out, json);
  }
}

// The bracketed figure is the length of the whole text, not of the part kept.
TEST(OutputText, QuotedTextIsOneLineAndCutWhenLong) {
  const std::string longest(kMostQuotedBytes, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "'plain'"},
      {"two\nlines\x7f", "'two\\x0alines\\x7f'"},
      {longest, "'" + longest + "'"},
      {std::string(100000, 'x'), "'" + std::string(kMostQuotedBytes, 'x') + "...' (100000 bytes)"},
      // Never inside a character: the accent's two bytes go together.
      {std::string(kMostQuotedBytes - 1, 'a') + "\xc3\xa9z", "'" + std::string(kMostQuotedBytes - 1, 'a') + "...' (" +
                                                               std::to_string(kMostQuotedBytes + 2) + " bytes)"},
  };
  for (const auto& [text, quoted] : cases) {
    EXPECT_EQ(QuotedForMessage(text), quoted) << text.size() << " bytes";
  }
}

}  // namespace
