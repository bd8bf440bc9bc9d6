#include "survey_cases.h"

#include <gtest/gtest.h>

#include "tests/support/maps/random_search.h"

namespace search_test {

MapValues SparseMap(std::mt19937& random) {
  MapValues map = test_map::DrawRandomSearch(random, 88).map;
  for (int row = 0; row < test_map::kRows; ++row) map[test_map::MapIndexOf({5, row})] = 1;
  return map;
}

std::vector<SurveyRow> Survey(const MapValues& map, const SurveyPlan& plan) {
  const SearchMap searchMap(map);
  CDistanceTables tables(searchMap.grid);
  std::vector<SurveyRow> rows;
  RunSurvey(searchMap.grid, tables, plan, [&](std::span<const SurveyRow> chunk) { rows.insert(rows.end(), chunk.begin(), chunk.end()); });
  return rows;
}

void ExpectSameRows(const std::vector<SurveyRow>& a, const std::vector<SurveyRow>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    EXPECT_EQ(a[i].start, b[i].start);
    EXPECT_EQ(a[i].destination, b[i].destination);
    EXPECT_EQ(a[i].found, b[i].found);
    EXPECT_EQ(a[i].steps, b[i].steps);
    EXPECT_EQ(a[i].shortestSteps, b[i].shortestSteps);
    EXPECT_EQ(a[i].counts.expanded, b[i].counts.expanded);
    EXPECT_EQ(a[i].counts.inserted, b[i].counts.inserted);
    EXPECT_EQ(a[i].counts.improved, b[i].counts.improved);
    EXPECT_EQ(a[i].counts.propagated, b[i].counts.propagated);
    EXPECT_EQ(a[i].counts.openMax, b[i].counts.openMax);
    EXPECT_EQ(a[i].cost, b[i].cost);
    EXPECT_EQ(a[i].leastCost, b[i].leastCost);
  }
}

}  // namespace search_test
