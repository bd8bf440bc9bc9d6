// The fallbacks for what older standard libraries lack, set beside the
// standard library's own conversions, which this library has: they must
// read and write every double exactly as std::from_chars and std::to_chars.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "pathfinder/library_gaps.h"

namespace {

#if defined(__cpp_lib_to_chars)

// Gives the shortest text of a double, from the fallback or from std::to_chars, so that callers
// can compare the two. The longest such text is 24 characters, as in -2.2250738585072014e-308, so
// 64 leave room. Neither writer ends the text with a zero; result.ptr marks its end.
std::string Shortest(double value, bool fallback) {
  char text[64];
  const auto result = fallback ? library_fallback::FormatShortest(text, text + sizeof text, value)
                               : std::to_chars(text, text + sizeof text, value);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(text, result.ptr);
}

std::string Fixed(double value, int decimals, bool fallback) {
  // DBL_MAX has 309 digits before the point; with a sign, the point and the six decimals asked for
  // below that is 317 characters, so 400 are enough.
  char text[400];
  const auto result = fallback ? library_fallback::FormatFixed(text, text + sizeof text, value, decimals)
                               : std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(text, result.ptr);
}

// A table of the values whose text changes form: plain against exponent,
// the shortest digits, the edges of the double's range.
const std::vector<double> kValues = {
    0.0, -0.0, 1.0, -1.0, 0.5, 0.00390625, 0.1, 1.0 / 3, 2.5, 100.0, 65536.0, 12345.678, 1e15, 1e16, 1e21,
    1e22, 123456789012345680000.0, 1.5e-7, 1e-5, 1e-4, 0.001, 9.999999999999999e22, 5e-324, DBL_MIN, DBL_MAX,
    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 4.35, 0.3, 2.0801, 35.6088};

TEST(LibraryGaps, ShortestTextIsTheLibrarys) {
  for (const double value : kValues) {
    EXPECT_EQ(Shortest(value, true), Shortest(value, false)) << "for the double " << std::bit_cast<std::uint64_t>(value);
  }
  // Doubles of every magnitude, drawn by their bits.
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::bit_cast<double>(random());
    // Random bits with an exponent of all ones are a NaN, about one draw in 2048. Those are passed
    // over, so only numbers and infinities are compared here.
    if (std::isnan(value)) continue;
    EXPECT_EQ(Shortest(value, true), Shortest(value, false)) << "for the double " << std::bit_cast<std::uint64_t>(value);
  }
  // And the short decimals that weights and figures are.
  std::uniform_int_distribution<int> digits(0, 99999);
  for (int i = 0; i < 20000; ++i) {
    // The divisor runs from 1 to 10^8 with i: a draw of 12345 at i = 3 becomes 12.345.
    const double value = digits(random) / std::pow(10.0, i % 9);
    ASSERT_EQ(Shortest(value, true), Shortest(value, false)) << value;
  }
}

TEST(LibraryGaps, FixedTextIsTheLibrarys) {
  for (const double value : kValues) {
    for (const int decimals : {0, 1, 2, 4, 6}) {
      EXPECT_EQ(Fixed(value, decimals, true), Fixed(value, decimals, false)) << value << " to " << decimals;
    }
  }
  // 0.125 and 0.375 are exact in binary, so at two decimals they are true ties. 2.675 is stored
  // slightly below its decimal text, so a writer that rounds the decimal text instead of the
  // stored value would differ.
  for (const double halfway : {0.125, 0.375, 2.5, 3.5, 1.0005, 2.675}) {
    EXPECT_EQ(Fixed(halfway, 2, true), Fixed(halfway, 2, false)) << halfway;
  }
}

TEST(LibraryGaps, ParsingIsTheLibrarys) {
  const char* cases[] = {"1",       "-0",     "0.5",     ".5",       "5.",     "1e3",    "1e",      "1e+",
                         "1e-2x",   "+1",     " 1",      "inf",      "-inf",   "infinity", "INF",   "infinit",
                         "nan",     "nan(12)", "nan(",   "0x10",     "1e400",  "",         "-",       ".",
                         "abc",     "1.2.3",  "00012",   "1E5",      "0.00390625", "2.0801", "-.e1",  "e5",
                         "123456789012345678901234567890", "4.9e-324", "1e-400", "-1e-400", "2.2250738585072011e-308", "1,5"};
  for (const char* text : cases) {
    SCOPED_TRACE(testing::Message() << '"' << text << '"');
    const char* last = text + std::char_traits<char>::length(text);
    // Both start from the same value, so that a parser that leaves its output alone on failure can
    // be told from one that writes to it.
    double ours = -7, theirs = -7;
    const auto a = library_fallback::ParseDouble(text, last, ours);
    const auto b = std::from_chars(text, last, theirs);
    // Where the parsing stops counts as much as the value: "1e" is the number 1 with the stop at
    // offset 1, since an exponent without digits is no part of it.
    EXPECT_EQ(a.ptr - text, b.ptr - text);
    EXPECT_EQ(a.ec, b.ec);
    // NaNs have many bit patterns, so being one is enough. Other values are compared by their
    // bits, as == would take -0 for 0.
    if (std::isnan(theirs)) {
      EXPECT_TRUE(std::isnan(ours));
    } else {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(ours), std::bit_cast<std::uint64_t>(theirs));
    }
  }
}

#endif

// Stands outside the library check above, so it runs with any standard library. Each element is
// written before one is read, because an array made for overwriting promises no starting values.
TEST(LibraryGaps, ArraysForOverwriteHoldTheirCount) {
  auto values = MakeUniqueForOverwrite<std::int32_t[]>(1000);
  for (int i = 0; i < 1000; ++i) values[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(values[999], 999);
}

}  // namespace
