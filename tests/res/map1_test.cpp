// The bundled map: 30 lines of 40 digits, every tile used, and floor that
// makes a good demonstration: one large area to search in and at least one
// sealed pocket for the "not reachable" case.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/floor_areas.h"

namespace {

using test_map::kColumns;
using test_map::kRows;

class Map1 : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can take m_rows as filled.
  // The empty check must come first, because back() on an empty string is undefined.
  void SetUp() override {
    const std::string text = test_map::BundledMapText();
    ASSERT_FALSE(text.empty()) << test_map::BundledMapPath() << " is missing or empty";
    ASSERT_EQ(text.back(), '\n') << "the last line ends with LF";
    std::size_t begin = 0;
    // A row is stored when its LF is found, so text after the last LF would be dropped unnoticed;
    // the check above rules that out.
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
      m_rows.push_back(text.substr(begin, end - begin));
  }

  std::vector<std::string> m_rows;
};

TEST_F(Map1, HasThirtyLinesOfFortyDigits) {
  // Fatal, because the loop indexes m_rows up to kRows.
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
  const std::optional<test_map::MapValues> map = test_map::BundledMap();
  ASSERT_TRUE(map.has_value()) << "the map does not hold one digit per cell";
  std::vector<int> areas = test_map::FindFloorAreas(*map).sizes;
  // Sorting through reverse iterators puts the largest area first.
  std::sort(areas.rbegin(), areas.rend());
  // This also guards areas[0] below.
  ASSERT_GE(areas.size(), 2u) << "no sealed pocket of floor to show an unreachable start";
  int floor = 0;
  for (int size : areas) floor += size;
  // Whole numbers avoid rounding: with 500 floor cells, an area of 450 just passes, as 4500 >=
  // 4500.
  EXPECT_GE(areas[0] * 10, floor * 9) << "the largest floor area holds under 90% of the floor";
}

}  // namespace
