// Batch lines: the line reader over sources that hand out their bytes in
// any chunks, and the reading of one line into a request.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cli/batch_line.h"
#include "cli/line_reader.h"

namespace {

using Kind = CLineReader::Line::Kind;

// The text is an owned copy, so lines collected over many calls of Next can be compared after the
// reader is gone.
struct ReadLine {
  Kind kind;
  std::string text;
  std::int64_t number;
  friend bool operator==(const ReadLine&, const ReadLine&) = default;
};

// Found by gtest when a comparison fails; the kind is cast because a scoped enum has no stream
// output of its own.
std::ostream& operator<<(std::ostream& out, const ReadLine& line) {
  return out << static_cast<int>(line.kind) << " #" << line.number << " '" << line.text << "'";
}

// All lines of `bytes`, handed to the reader `chunk` bytes at a time; the
// source fails after `failAfter` bytes when that is set.
std::vector<ReadLine> ReadAll(const std::string& bytes, std::size_t chunk, std::size_t failAfter = SIZE_MAX) {
  std::size_t at = 0;
  CLineReader reader([&](char* buffer, std::size_t capacity) -> std::ptrdiff_t {
    // The failure is checked between calls, not within a chunk: with chunks of 1 and failAfter 3,
    // three bytes are handed out and the fourth call returns -1.
    if (at >= failAfter) return -1;
    // Since n never exceeds what is left, the subtraction cannot wrap; once the bytes are used up
    // n is 0, which tells the reader that the input has ended.
    const std::size_t n = std::min({chunk, capacity, bytes.size() - at});
    std::memcpy(buffer, bytes.data() + at, n);
    at += n;
    return static_cast<std::ptrdiff_t>(n);
  });
  std::vector<ReadLine> lines;
  for (;;) {
    const CLineReader::Line line = reader.Next();
    lines.push_back({line.kind, std::string(line.text), line.number});
    // The closing kEnd or kError entry is pushed before this check, so each expected list must
    // finish with one.
    if (line.kind == Kind::kEnd || line.kind == Kind::kError) return lines;
  }
}

TEST(LineReader, ChunkingChangesNothing) {
  // One byte over the limit gives kTooLong, while fullLine below, exactly at the limit, is still
  // handed out whole.
  const std::string longLine(CLineReader::kMaxLineBytes + 1, 'x');
  const std::string fullLine(CLineReader::kMaxLineBytes, 'y');
  const std::string huge(3 * CLineReader::kChunkBytes, 'z');
  const std::string bytes = "1 2 3 4\r\n\n" + longLine + "\n" + fullLine + "\nafter\n" + huge + "\nlast";
  // A line feed ends a line but a carriage return stays in its text. Lines that are too long lose
  // their text yet keep their number, so "after" is 5. The end repeats the number of the last
  // line, 7, and "last" counts without a line feed.
  const std::vector<ReadLine> expected = {
      {Kind::kText, "1 2 3 4\r", 1}, {Kind::kText, "", 2},      {Kind::kTooLong, "", 3},
      {Kind::kText, fullLine, 4},    {Kind::kText, "after", 5}, {Kind::kTooLong, "", 6},
      {Kind::kText, "last", 7},      {Kind::kEnd, "", 7},
  };
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{1000}, CLineReader::kChunkBytes}) {
    EXPECT_EQ(ReadAll(bytes, chunk), expected) << "chunks of " << chunk;
  }
}

TEST(LineReader, EndsAndErrors) {
  EXPECT_EQ(ReadAll("", 7), (std::vector<ReadLine>{{Kind::kEnd, "", 0}}));
  EXPECT_EQ(ReadAll("a\n", 7), (std::vector<ReadLine>{{Kind::kText, "a", 1}, {Kind::kEnd, "", 1}}));
  // The source hands out "a", the line feed and "b", then fails; the error carries 1, the number
  // of the last complete line.
  EXPECT_EQ(ReadAll("a\nb\nc", 1, 3),
            (std::vector<ReadLine>{{Kind::kText, "a", 1}, {Kind::kError, "", 1}}))
      << "the half-read line after a failure is not handed out";
}

struct LineCase {
  const char* name;
  const char* line;
  PositionUnit unit;
  BatchLine::Kind kind;
  // Compared for kRequest rows alone, so the other rows leave it empty.
  PixelRequest request;
  const char* error;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class BatchLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(BatchLineTest, ReadsTheLine) {
  const LineCase& c = GetParam();
  const BatchLine read = ReadBatchLine(c.line, c.unit);
  EXPECT_EQ(read.kind, c.kind);
  EXPECT_EQ(read.error, c.error);
  if (c.kind == BatchLine::Kind::kRequest) {
    EXPECT_EQ(read.request, c.request);
  }
}

constexpr auto kTiles = PositionUnit::kTiles;
constexpr auto kPixels = PositionUnit::kPixels;
constexpr auto kRequest = BatchLine::Kind::kRequest;
constexpr auto kMalformed = BatchLine::Kind::kMalformed;
constexpr auto kBlank = BatchLine::Kind::kBlank;
constexpr const char* kNotAnInteger3 = "field 3 (DX) is not an integer from -2147483648 to 2147483647";

// Tiles become the pixel at their centre, 16 * n + 8: column 39 gives 632 and row 29 gives 472.
// Pixels pass unchanged up to the limits of 32 bits. A comma does not part fields, so "1,2 3,4"
// has 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, BatchLineTest,
    testing::Values(LineCase{"Tiles", "0 0 39 29", kTiles, kRequest, {8, 8, 632, 472}, ""},
                    LineCase{"BlanksTabsAndCarriageReturn", " \t1  2\t3 4 \r", kTiles, kRequest, {24, 40, 56, 72}, ""},
                    LineCase{"PixelsUnchanged", "-2147483648 2147483647 -5 700", kPixels, kRequest,
                             {INT32_MIN, INT32_MAX, -5, 700}, ""},
                    LineCase{"Blank", " \t \r", kTiles, kBlank, {}, ""},
                    LineCase{"Empty", "", kTiles, kBlank, {}, ""},
                    LineCase{"OneField", "7", kTiles, kMalformed, {}, "expected 4 integers SX SY DX DY, found 1 field"},
                    LineCase{"FiveFields", "1 2 3 4 5", kTiles, kMalformed, {},
                             "expected 4 integers SX SY DX DY, found 5 fields"},
                    LineCase{"Letters", "1 2 x 4", kTiles, kMalformed, {}, kNotAnInteger3},
                    LineCase{"PlusSign", "1 2 +3 4", kPixels, kMalformed, {}, kNotAnInteger3},
                    LineCase{"Overflow", "1 2 2147483648 4", kPixels, kMalformed, {}, kNotAnInteger3},
                    LineCase{"CommaForm", "1,2 3,4", kTiles, kMalformed, {},
                             "expected 4 integers SX SY DX DY, found 2 fields"},
                    LineCase{"StartOffTheMap", "-1 0 3 3", kTiles, kMalformed, {},
                             "the start -1,0 is not a tile of the map (columns 0 to 39, rows 0 to 29)"},
                    LineCase{"DestinationOffTheMap", "0 0 3 30", kTiles, kMalformed, {},
                             "the destination 3,30 is not a tile of the map (columns 0 to 39, rows 0 to 29)"}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// The length 7 is given because a plain C string would stop at the zero byte. That byte counts as
// a fourth field, so the error names field 4 instead of a count of 3.
TEST(BatchLine, AZeroByteIsNoBlank) {
  const BatchLine read = ReadBatchLine(std::string_view("1 2 3 \0", 7), kTiles);
  EXPECT_EQ(read.kind, kMalformed);
  EXPECT_EQ(read.error, "field 4 (DY) is not an integer from -2147483648 to 2147483647");
}

}  // namespace
