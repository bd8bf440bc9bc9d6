#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "map/map_file.h"
#include "scratch_directory.h"

namespace {

constexpr std::int32_t kUnwritten = -7;  // no digit can produce it

using Map = std::array<std::int32_t, kMapFileCells>;

Map FreshMap() {
  Map map;
  map.fill(kUnwritten);
  return map;
}

// 30 rows of 40 digits, each row a different pattern, so that any shift of a
// value to another cell shows.
std::string Row(int row) {
  std::string line;
  for (int column = 0; column < 40; ++column) {
    line += static_cast<char>('0' + (row * 7 + column * 3) % 10);
  }
  return line;
}

std::string Rows(const std::string& lineEnd) {
  std::string text;
  for (int row = 0; row < 30; ++row) {
    text += Row(row) + lineEnd;
  }
  return text;
}

Map ExpectedFullMap() {
  Map map;
  for (int row = 0; row < 30; ++row) {
    for (int column = 0; column < 40; ++column) {
      map[static_cast<std::size_t>(row * 40 + column)] = (row * 7 + column * 3) % 10;
    }
  }
  return map;
}

std::string Joined(const std::string& separator) {
  std::string text;
  for (int row = 0; row < 30; ++row) {
    for (char digit : Row(row)) {
      text += digit;
      text += separator;
    }
  }
  return text;
}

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
        PrefixCase{"Utf8ByteOrderMarkEndsAtOnce", "\xef\xbb\xbf"
                                                  "123",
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
  text[2 * 41 + 4] = text[2 * 41 + 4] == '9' ? '0' : '9';
  const Map map = Read(text);
  Map expected = ExpectedFullMap();
  expected[84] = text[2 * 41 + 4] - '0';
  EXPECT_EQ(map, expected);
}

TEST(MapFile, StopsAfterTheLastCellEvenWithoutSeparators) {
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
  std::vector<std::int32_t> buffer(kMapFileCells + 2, kUnwritten);
  EXPECT_EQ(LoadMapFile(buffer.data() + 1), 1);
  EXPECT_EQ(buffer.front(), kUnwritten);
  EXPECT_EQ(buffer.back(), kUnwritten);
  EXPECT_EQ(buffer[kMapFileCells], 1);
}

}  // namespace
