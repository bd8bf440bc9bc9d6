/*
 * Feeds known bytes to the map reader and checks the cells it stores, the value it returns and the
 * report it gives. Most tests write the bytes to a file in a scratch directory, which must exist
 * before the load and outlive it, because LoadMapFile takes no path and finds the file in the
 * working directory. Buffers start filled with a value no digit can give, so an untouched cell can
 * be told from a stored one. Read also compares the file's result with that of the same bytes in
 * memory, and the parameterised suites run tables of layouts, short inputs and reports.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "map/map_file.h"
#include "map_buffer.h"
#include "scratch_directory.h"
#include "tests/support/maps/map_text.h"

namespace {

using map_test::FreshMap;
using map_test::kUnwritten;
using map_test::Map;

// Every row a different pattern, so that any shift of a value to another
// cell shows.
Map ExpectedFullMap() {
  Map map;
  for (int row = 0; row < test_map::kRows; ++row) {
    for (int column = 0; column < test_map::kColumns; ++column) {
      // Row 2, column 4 gives (14 + 12) % 10 = 6. One column on adds 3 and one row on adds 7,
      // modulo 10, so adjacent cells always differ.
      map[test_map::MapIndexOf({column, row})] = (row * 7 + column * 3) % 10;
    }
  }
  return map;
}

// The full map, each row of digits followed by `lineEnd`.
std::string Rows(std::string_view lineEnd) { return test_map::MapText(ExpectedFullMap(), {.lineEnd = lineEnd}); }

// The full map on one line, each digit followed by `separator`.
std::string Joined(std::string_view separator) {
  return test_map::MapText(ExpectedFullMap(), {.afterDigit = separator, .lineEnd = ""});
}

// The map read from a file of `bytes`; the same bytes read from memory
// must give the same map.
Map Read(const std::string& bytes) {
  CScratchDirectory folder;
  folder.WriteFile(kMapFileName, bytes);
  Map map = FreshMap();
  EXPECT_EQ(LoadMapFile(map.data()), 1);
  Map fromMemory = FreshMap();
  // Only the cells matter here, so the report is dropped; MapReport checks the reports.
  static_cast<void>(ReadMapText(bytes, fromMemory.data()));
  EXPECT_EQ(fromMemory, map) << "read from memory, the bytes give another map";
  return map;
}

// The name also becomes the end of the test's name, so it must be unique in its suite and hold
// only letters, digits and underscores.
struct LayoutCase {
  const char* name;
  std::string bytes;
};

// Test parameters print by name: the bytes themselves are rarely readable.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class MapLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(MapLayout, GivesTheSameMap) { EXPECT_EQ(Read(GetParam().bytes), ExpectedFullMap()); }

// The separators differ but the 1200 digits do not, so each case must give the same map. The
// control bytes include 0x1a, which some text modes take for the end of a file; here it is skipped
// like a blank. The last case has digits left over once the map is full.
INSTANTIATE_TEST_SUITE_P(
    LineStructureCarriesNoMeaning, MapLayout,
    testing::Values(LayoutCase{"CrLf", Rows("\r\n")}, LayoutCase{"Lf", Rows("\n")},
                    LayoutCase{"OneLine", Rows("")}, LayoutCase{"Blanks", Joined(" ")},
                    LayoutCase{"Commas", Joined(",")}, LayoutCase{"Tabs", Joined("\t")},
                    LayoutCase{"ControlBytes", Joined("\x01\x1a\x7f")},
                    LayoutCase{"ExtraDigitsIgnored", Rows("\n") + "987654321\n"}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Files that supply fewer values: the digits read, then untouched cells.
struct PrefixCase {
  const char* name;
  std::string bytes;
  // The expected cells from the first one on; those past the end of this list must stay unwritten.
  std::vector<std::int32_t> values;
};

void PrintTo(const PrefixCase& c, std::ostream* out) { *out << c.name; }

class MapPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(MapPrefix, StoresExactlyTheDigitsRead) {
  const Map map = Read(GetParam().bytes);
  const std::vector<std::int32_t>& values = GetParam().values;
  for (std::size_t i = 0; i < map.size(); ++i) {
    const std::int32_t expected = i < values.size() ? values[i] : kUnwritten;
    // Stops at the first wrong cell, as one shift would otherwise report hundreds of them.
    ASSERT_EQ(map[i], expected) << "cell " << i;
  }
}

using namespace std::string_literals;

// Literals are split after an escape because a following digit would join it: "\x80" and "34"
// written together would be one hex escape. The s suffix keeps the bytes after a zero byte, where
// a conversion from a plain literal would stop. A byte order mark is passed over only when whole
// and at the very start; elsewhere its first byte ends the reading like any other high byte.
INSTANTIATE_TEST_SUITE_P(
    Bytes, MapPrefix,
    testing::Values(
        PrefixCase{"Empty", "", {}},
        PrefixCase{"TwoDigitsAreTwoValues", "10", {1, 0}},
        PrefixCase{"SignIsSkipped", "-3", {3}},
        PrefixCase{"LettersAndPunctuationSkipped", "a1b.2(3)Z\x7f"
                                                   "4",
                   {1, 2, 3, 4}},
        PrefixCase{"ZeroByteEnds", "12\0"
                                   "34"s,
                   {1, 2}},
        PrefixCase{"HighByteEnds", "12\x80"
                                   "34",
                   {1, 2}},
        PrefixCase{"FfByteEnds", "5\xff"
                                 "6",
                   {5}},
        PrefixCase{"AccentedLetterEnds", "78\xc3\xa9"
                                         "9",
                   {7, 8}},
        PrefixCase{"Utf8ByteOrderMarkPassedOver", "\xef\xbb\xbf"
                                                  "123",
                   {1, 2, 3}},
        PrefixCase{"ByteOrderMarkOnlyAtTheStart", "1\xef\xbb\xbf"
                                                  "2",
                   {1}},
        PrefixCase{"PartOfAMarkEnds", "\xef\xbb"
                                      "12",
                   {}},
        PrefixCase{"Utf16LittleEndianGivesOneValue", "\xff\xfe"
                                                     "1\0"
                                                     "2\0"s,
                   {}},
        PrefixCase{"Utf16WithoutMarkGivesOneValue", "1\0"
                                                    "2\0"s,
                   {1}},
        PrefixCase{"ShortFile", "0123456789", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const testing::TestParamInfo<PrefixCase>& info) { return std::string(info.param.name); });

TEST(MapFile, DigitLandsRowByRow) {
  // Line 3, position 5 (counting from 1) of 30 lines of 40 digits: row 2, column 4.
  std::string text = Rows("\n");
  // A line is 40 digits and a line feed, hence 41 bytes, and the digit is at offset 86. It is 6 in
  // the full map and becomes 9; the choice makes sure that the digit changes whatever the pattern.
  text[2 * 41 + 4] = text[2 * 41 + 4] == '9' ? '0' : '9';
  const Map map = Read(text);
  Map expected = ExpectedFullMap();
  // Cells have no line ends between them, so the same digit belongs in cell 2 * 40 + 4 = 84.
  expected[84] = text[2 * 41 + 4] - '0';
  EXPECT_EQ(map, expected);
}

TEST(MapFile, StopsAfterTheLastCellEvenWithoutSeparators) {
  // One digit more than the map has cells. The odd one out is last, so a 7 in any cell means the
  // reader went on too far or shifted the values.
  std::string text(1201, '3');
  text.back() = '7';
  const Map map = Read(text);
  for (std::int32_t value : map) {
    ASSERT_EQ(value, 3);
  }
}

TEST(MapFile, MissingFileReturnsZeroAndWritesNothing) {
  CScratchDirectory folder;
  Map map = FreshMap();
  // The scratch directory is empty, so no map file can be found, and 0 must mean that none was
  // opened. An empty file gives 1 instead, though it too leaves the cells alone.
  EXPECT_EQ(LoadMapFile(map.data()), 0);
  EXPECT_EQ(map, FreshMap());
}

TEST(MapFile, EmptyFileOpensAndWritesNothing) {
  CScratchDirectory folder;
  folder.WriteFile(kMapFileName, "");
  Map map = FreshMap();
  EXPECT_EQ(LoadMapFile(map.data()), 1);
  EXPECT_EQ(map, FreshMap());
}

TEST(MapFile, NeverWritesPastTheLastCell) {
  // The reader is handed exactly kMapFileCells values; the guard cells
  // around them must survive a file far longer than the map.
  CScratchDirectory folder;
  folder.WriteFile(kMapFileName, std::string(5000, '1'));
  // The map takes elements 1 to 1200, with a guard at 0 and another at 1201.
  std::vector<std::int32_t> buffer(kMapFileCells + 2, kUnwritten);
  EXPECT_EQ(LoadMapFile(buffer.data() + 1), 1);
  EXPECT_EQ(buffer.front(), kUnwritten);
  EXPECT_EQ(buffer.back(), kUnwritten);
  // The last cell of the map itself, which shows that the reading got as far as it may.
  EXPECT_EQ(buffer[kMapFileCells], 1);
}

struct ReportCase {
  const char* name;
  std::string bytes;
  std::int32_t digits;
  // Skipped bytes other than blanks and line ends: "1,2,3" counts 2, while spaces and line feeds
  // count none.
  std::int32_t ignored;
  MapReadEnd end;
  // Counted from the start of the input, any mark included. It is the offset of the byte that
  // stopped the reading, the input's length if it ran out, or the place just after the digit that
  // filled the map.
  std::int64_t endOffset;
  bool byteOrderMark;
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class MapReport : public testing::TestWithParam<ReportCase> {};

TEST_P(MapReport, SaysWhatTheReadingFound) {
  const ReportCase& c = GetParam();
  CScratchDirectory folder;
  folder.WriteFile("some map.txt", c.bytes);
  Map map = FreshMap();
  const std::vector<unsigned char> bytes(c.bytes.begin(), c.bytes.end());
  // The three ways in must give equal reports for equal bytes. They share one buffer, which is
  // fine because the cells are not looked at here.
  const std::pair<const char*, MapReadReport> readings[] = {
      {"file", ReadMapFile("some map.txt", map.data())},
      {"bytes", ReadMapBytes(bytes, map.data())},
      {"text", ReadMapText(c.bytes, map.data())},
  };
  for (const auto& [source, report] : readings) {
    SCOPED_TRACE(source);
    EXPECT_TRUE(report.opened);
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(report.digits, c.digits);
    EXPECT_EQ(report.ignored, c.ignored);
    EXPECT_EQ(report.end, c.end);
    EXPECT_EQ(report.endOffset, c.endOffset);
    EXPECT_EQ(report.byteOrderMark, c.byteOrderMark);
  }
}

// A full map ends just after its last digit, before the final line end: 30 rows of 42 bytes less 2
// give 1258, and a mark before rows of 41 bytes gives 3 + 1230 - 1 = 1232. In the case of 70000
// blanks and 1300 digits the reading stops at 71200, with 100 digits unread. The long runs also
// check that offsets and counts carry on across the file reader's pieces.
INSTANTIATE_TEST_SUITE_P(
    Files, MapReport,
    testing::Values(ReportCase{"Rows", Rows("\r\n"), 1200, 0, MapReadEnd::kFull, 30 * 42 - 2, false},
                    ReportCase{"RowsAfterAMark", "\xef\xbb\xbf" + Rows("\n"), 1200, 0, MapReadEnd::kFull,
                               3 + 30 * 41 - 1, true},
                    ReportCase{"Commas", "1,2,3", 3, 2, MapReadEnd::kEndOfFile, 5, false},
                    ReportCase{"Empty", "", 0, 0, MapReadEnd::kEndOfFile, 0, false},
                    ReportCase{"ZeroByte", "12\0"
                                           "3"s,
                               2, 0, MapReadEnd::kZeroByte, 2, false},
                    ReportCase{"AccentedLetter", "7 \xc3\xa9", 1, 0, MapReadEnd::kHighByte, 2, false},
                    ReportCase{"FfByteIsNotTheEnd", "4\xff", 1, 0, MapReadEnd::kHighByte, 1, false},
                    ReportCase{"MarkAlone", "\xef\xbb\xbf", 0, 0, MapReadEnd::kEndOfFile, 3, true},
                    ReportCase{"PartOfAMarkAtTheEnd", "\xef\xbb", 0, 0, MapReadEnd::kHighByte, 0, false},
                    ReportCase{"PartOfAMarkBeforeDigits", "\xef" "12", 0, 0, MapReadEnd::kHighByte, 0, false},
                    // Longer than the file reader's chunk: the reading goes on across pieces.
                    ReportCase{"LongBlankRun", std::string(10000, ' ') + "1x2", 2, 1, MapReadEnd::kEndOfFile,
                               10003, false},
                    ReportCase{"LongerThanAnyRead", std::string(200000, '\n') + "34", 2, 0,
                               MapReadEnd::kEndOfFile, 200002, false},
                    ReportCase{"MapAfterALongRun", std::string(70000, ' ') + std::string(1300, '5'), 1200, 0,
                               MapReadEnd::kFull, 71200, false},
                    ReportCase{"ExactlyFull", std::string(1200, '2'), 1200, 0, MapReadEnd::kFull, 1200, false}),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

}  // namespace
