/*
 * Builds a walled random map, runs a survey over it on the calling thread, and compares rows or
 * tallies figure by figure. The gathered rows serve as the reference for threaded surveys, so
 * their order matters. The comparisons report through gtest and return nothing.
 */
#include "survey_cases.h"

#include <gtest/gtest.h>

#include "tests/support/maps/random_search.h"

namespace search_test {

MapValues SparseMap(std::mt19937& random) {
  MapValues map = test_map::DrawRandomSearch(random, 88).map;
  // Fills column 5 from top to bottom, so no single step gets across and floor on its two sides is
  // cut apart. A survey test also counts on (5, 0) being a wall.
  for (int row = 0; row < test_map::kRows; ++row) map[test_map::MapIndexOf({5, row})] = 1;
  return map;
}

std::vector<SurveyRow> Survey(const MapValues& map, const SurveyPlan& plan) {
  const SearchMap searchMap(map);
  CDistanceTables tables(searchMap.grid);
  std::vector<SurveyRow> rows;
  // Appending copies the rows, so the result is the same however they are split into chunks.
  RunSurvey(searchMap.grid, tables, plan, [&](std::span<const SurveyRow> chunk) { rows.insert(rows.end(), chunk.begin(), chunk.end()); });
  return rows;
}

void ExpectSameRows(const std::vector<SurveyRow>& a, const std::vector<SurveyRow>& b) {
  // A fatal failure returns here, before the loop could index past the end of a shorter b.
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

void ExpectSameTally(const CSurveyTally& a, const CSurveyTally& b, std::span<const std::int32_t> cells) {
  const SurveySummary& s = a.Summary();
  const SurveySummary& t = b.Summary();
  EXPECT_EQ(s.requests, t.requests);
  EXPECT_EQ(s.found, t.found);
  EXPECT_EQ(s.unreachable, t.unreachable);
  EXPECT_EQ(s.shortest, t.shortest);
  EXPECT_EQ(s.longer, t.longer);
  EXPECT_EQ(s.excess, t.excess);
  EXPECT_EQ(s.maxExcess, t.maxExcess);
  // Two tallies without a worst request agree; if just one has it, stopping here keeps the lines
  // below from dereferencing an empty optional.
  ASSERT_EQ(s.worst.has_value(), t.worst.has_value());
  if (s.worst) {
    EXPECT_EQ(s.worst->start, t.worst->start);
    EXPECT_EQ(s.worst->destination, t.worst->destination);
  }
  EXPECT_EQ(s.histogram, t.histogram);
  EXPECT_EQ(s.expanded, t.expanded);
  for (const std::int32_t cell : cells) {
    SCOPED_TRACE(testing::Message() << "cell " << cell);
    // Member pointers put each cell through the same checks in both roles: a request from 50 to 61
    // counts under FromStart(50) and ToDestination(61).
    for (const auto figures : {&CSurveyTally::FromStart, &CSurveyTally::ToDestination}) {
      EXPECT_EQ((a.*figures)(cell).found, (b.*figures)(cell).found);
      EXPECT_EQ((a.*figures)(cell).unreachable, (b.*figures)(cell).unreachable);
      EXPECT_EQ((a.*figures)(cell).excess, (b.*figures)(cell).excess);
    }
  }
}

}  // namespace search_test
