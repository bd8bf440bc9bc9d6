// The bundled map: 30 lines of 40 digits, every tile used, and floor that
// makes a good demonstration: one large area to search in and at least one
// sealed pocket for the "not reachable" case.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 30;

std::string ReadMap() {
  std::ifstream in(ZANDREL_DATA_DIR "/map1.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sizes of the floor areas, largest first. Steps go to all eight neighbours,
// diagonals between two blocked cells included, as the search takes them.
std::vector<int> FloorAreas(const std::vector<std::string>& rows) {
  std::vector<int> area(kRows * kColumns, -1);
  std::vector<int> sizes;
  for (int start = 0; start < kRows * kColumns; ++start) {
    if (rows[start / kColumns][start % kColumns] != '0' || area[start] >= 0) continue;
    const int id = static_cast<int>(sizes.size());
    sizes.push_back(0);
    std::vector<int> todo{start};
    area[start] = id;
    while (!todo.empty()) {
      const int cell = todo.back();
      todo.pop_back();
      ++sizes[id];
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          const int r = cell / kColumns + dr, c = cell % kColumns + dc;
          if (r < 0 || r >= kRows || c < 0 || c >= kColumns) continue;
          if (rows[r][c] != '0' || area[r * kColumns + c] >= 0) continue;
          area[r * kColumns + c] = id;
          todo.push_back(r * kColumns + c);
        }
    }
  }
  std::sort(sizes.rbegin(), sizes.rend());
  return sizes;
}

class Map1 : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string text = ReadMap();
    ASSERT_FALSE(text.empty()) << ZANDREL_DATA_DIR "/map1.txt is missing or empty";
    ASSERT_EQ(text.back(), '\n') << "the last line ends with LF";
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
      m_rows.push_back(text.substr(begin, end - begin));
  }

  std::vector<std::string> m_rows;
};

TEST_F(Map1, HasThirtyLinesOfFortyDigits) {
  ASSERT_EQ(m_rows.size(), static_cast<std::size_t>(kRows));
  for (int r = 0; r < kRows; ++r) {
    const std::string& row = m_rows[r];
    EXPECT_EQ(row.size(), static_cast<std::size_t>(kColumns)) << "line " << r + 1;
    EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << "line " << r + 1 << " holds something other than digits (a CR?): " << row;
  }
}

TEST_F(Map1, UsesEveryTile) {
  std::array<bool, 10> used{};
  for (const std::string& row : m_rows)
    for (char c : row)
      if (c >= '0' && c <= '9') used[c - '0'] = true;
  for (int v = 0; v < 10; ++v) EXPECT_TRUE(used[v]) << "tile " << v << " never appears";
}

TEST_F(Map1, MostFloorIsOneAreaAndSomeIsSealedOff) {
  ASSERT_EQ(m_rows.size(), static_cast<std::size_t>(kRows));
  const std::vector<int> areas = FloorAreas(m_rows);
  ASSERT_GE(areas.size(), 2u) << "no sealed pocket of floor to show an unreachable start";
  int floor = 0;
  for (int size : areas) floor += size;
  EXPECT_GE(areas[0] * 10, floor * 9) << "the largest floor area holds under 90% of the floor";
}

}  // namespace
