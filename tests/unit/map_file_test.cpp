/*
 * Checks how a map file's bytes become cells, through two readers: LoadMapFile, which finds
 * kMapFileName in the working directory and returns 1 or 0, and ReadMapFile, which takes a path
 * and returns a report. Each digit fills one cell and other low bytes are passed over, until a
 * zero byte, a high byte, the last cell or the file's end; only a leading byte order mark is
 * exempt. Maps start out full of kUnwritten, so untouched cells show. A CScratchDirectory must
 * exist before a relative name is used.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fifo_deadline.h"
#include "map/map_file.h"
#include "scratch_directory.h"
#include "tests/support/maps/map_text.h"

namespace {

constexpr std::int32_t kUnwritten = -7;  // no digit can produce it

using Map = std::array<std::int32_t, kMapFileCells>;

Map FreshMap() {
  Map map;
  map.fill(kUnwritten);
  return map;
}

// Every row a different pattern, so that any shift of a value to another
// cell shows.
Map ExpectedFullMap() {
  Map map;
  for (int row = 0; row < test_map::kRows; ++row) {
    for (int column = 0; column < test_map::kColumns; ++column) {
      // Row 2, column 4 holds (14 + 12) % 10 = 6. A step right adds 3 and a step down adds 7,
      // modulo 10, so direct neighbours differ.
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

// LoadMapFile gets no path, so the folder has to be the working directory while it runs. A return
// other than 1 fails the test, but the map still comes back for the caller to compare.
Map Read(const std::string& bytes) {
  CScratchDirectory folder;
  folder.WriteFile(kMapFileName, bytes);
  Map map = FreshMap();
  EXPECT_EQ(LoadMapFile(map.data()), 1);
  return map;
}

struct LayoutCase {
  const char* name;
  std::string bytes;
};

// Test parameters print by name: the bytes themselves are rarely readable.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class MapLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(MapLayout, GivesTheSameMap) { EXPECT_EQ(Read(GetParam().bytes), ExpectedFullMap()); }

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
  std::vector<std::int32_t> values;
};

void PrintTo(const PrefixCase& c, std::ostream* out) { *out << c.name; }

class MapPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(MapPrefix, StoresExactlyTheDigitsRead) {
  const Map map = Read(GetParam().bytes);
  const std::vector<std::int32_t>& values = GetParam().values;
  for (std::size_t i = 0; i < map.size(); ++i) {
    const std::int32_t expected = i < values.size() ? values[i] : kUnwritten;
    ASSERT_EQ(map[i], expected) << "cell " << i;
  }
}

using namespace std::string_literals;

// Literals are split after an escape because a following digit would be read as part of it, as in
// "\x7f4". The s suffix keeps the bytes after an embedded zero, where a plain literal would end
// the string. In the UTF-16 case with a mark, the first byte 0xFF already ends the reading, so no
// cell is stored; without a mark, the 1 lands before the zero byte.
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
  // A line is 40 digits and a line feed, so byte 2 * 41 + 4 = 86 is row 2, column 4. The digit
  // there is 6 and becomes 9, which must show up in cell 2 * 40 + 4 = 84 and nowhere else.
  text[2 * 41 + 4] = text[2 * 41 + 4] == '9' ? '0' : '9';
  const Map map = Read(text);
  Map expected = ExpectedFullMap();
  expected[84] = text[2 * 41 + 4] - '0';
  EXPECT_EQ(map, expected);
}

TEST(MapFile, StopsAfterTheLastCellEvenWithoutSeparators) {
  // One digit more than the 1200 cells. The odd 7 at the end would show if the reader wrapped
  // round or kept the last digits rather than the first.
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
  // Cells 0 and kMapFileCells + 1 are the guards. The reader gets the address of cell 1, so its
  // last cell is buffer[kMapFileCells], which must hold a 1 to prove the map was filled to its
  // end.
  std::vector<std::int32_t> buffer(kMapFileCells + 2, kUnwritten);
  EXPECT_EQ(LoadMapFile(buffer.data() + 1), 1);
  EXPECT_EQ(buffer.front(), kUnwritten);
  EXPECT_EQ(buffer.back(), kUnwritten);
  EXPECT_EQ(buffer[kMapFileCells], 1);
}

struct ReportCase {
  const char* name;
  std::string bytes;
  std::int32_t digits;
  // Skipped bytes other than blanks and line ends: "1,2,3" counts 2, while rows ending in CR LF
  // count 0.
  std::int32_t ignored;
  MapReadEnd end;
  // For a full map, the offset just past the last digit; otherwise that of the byte that ended the
  // reading, or the file's length.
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
  const MapReadReport report = ReadMapFile("some map.txt", map.data());
  EXPECT_TRUE(report.opened);
  EXPECT_EQ(report.error, "");
  EXPECT_EQ(report.digits, c.digits);
  EXPECT_EQ(report.ignored, c.ignored);
  EXPECT_EQ(report.end, c.end);
  EXPECT_EQ(report.endOffset, c.endOffset);
  EXPECT_EQ(report.byteOrderMark, c.byteOrderMark);
}

// Thirty CR LF rows take 30 * 42 = 1260 bytes, and the reading ends before the last two, at 1258.
// With a mark and LF rows it ends at 3 + 1230 - 1 = 1232. Byte 0xFF has its own case because as a
// signed char it equals the usual EOF of -1.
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
                    ReportCase{"FfByteIsNotTheEnd", "4\xff", 1, 0, MapReadEnd::kHighByte, 1, false}),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST(MapFile, RefusesWhatIsNotARegularFileWithItsReason) {
  CScratchDirectory folder;
  std::filesystem::create_directory("a folder");
  CFifoDeadline fifo("a fifo");
  ASSERT_TRUE(fifo.Made());
  std::filesystem::create_symlink("loop", "loop");
  struct Case {
    const char* path;
    const char* error;
  };
  const Case cases[] = {
      {"a folder", "not a regular file"},
      {"a fifo", "not a regular file"},  // opening it would wait for a writer
      {"/dev/null", "not a regular file"},
      {"missing.txt", "No such file or directory"},
      {"loop", "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Map map = FreshMap();
    const MapReadReport report = ReadMapFile(c.path, map.data());
    EXPECT_FALSE(report.opened);
    EXPECT_EQ(report.error, c.error);
    EXPECT_EQ(map, FreshMap());
  }
  EXPECT_FALSE(fifo.ReaderWaited()) << "the reader opened the FIFO and waited for a writer";
}

// Root reads any file through its capabilities, whatever the file's mode:
// the read runs in a child process that has given them up.
void GiveUpFileOverride() {
  // Process id 0 means the calling thread. Version 3 capability sets span two 32-bit words, hence
  // the array.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
  if (syscall(SYS_capget, &header, data.data()) != 0) return;
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    // Permitted goes too, so the capability can't be raised again. Effective has to be cleared
    // with it, as the kernel refuses an effective set that isn't within the permitted one.
    data[CAP_TO_INDEX(capability)].permitted &= ~CAP_TO_MASK(capability);
  }
  (void)syscall(SYS_capset, &header, data.data());
}

TEST(MapFile, UnreadableFileGivesTheSystemsReason) {
  CScratchDirectory folder;
  folder.WriteFile("locked.txt", "123");
  // Takes the owner's read permission too. The folder can still be removed, since deleting a file
  // depends on the directory's permissions.
  std::filesystem::permissions("locked.txt", std::filesystem::perms::none);
  const auto readLocked = [] {
    GiveUpFileOverride();
    Map map = FreshMap();
    const MapReadReport report = ReadMapFile("locked.txt", map.data());
    // The death test matches the child's stderr, so the reason travels there and the verdict in
    // the exit status; a failed expectation in the child would not count in the parent.
    std::fprintf(stderr, "[%s]", report.error.c_str());
    std::_Exit(!report.opened && map == FreshMap() ? 0 : 1);
  };
  // In this style the child starts the test binary again and runs this test up to the EXPECT_EXIT,
  // so it makes a folder and a locked file of its own.
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(readLocked(), testing::ExitedWithCode(0), "^\\[Permission denied\\]$");
}

}  // namespace
