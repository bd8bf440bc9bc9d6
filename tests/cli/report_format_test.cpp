// The answers' lines, the comparison's and the survey's outputs, byte for
// byte, from answers and rows made by hand.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "cli/answer_report.h"
#include "cli/compare_report.h"
#include "cli/survey_report.h"
#include "tests/support/maps/test_map.h"

namespace {

using std::chrono::nanoseconds;

std::int32_t CellAt(int column, int row) { return CellOf({column, row}); }

// Makes an answer for a request from cell 1,1 to cell 3,1 that was not refused. An empty path
// means not found, so a test that wants a refusal sets cells.refusal afterwards.
PathAnswer Answer(std::vector<PathPoint> path, std::optional<std::int32_t> shortest, SearchCounts counts) {
  PathAnswer answer;
  answer.cells = {CellAt(1, 1), CellAt(3, 1), RequestRefusal::kNone};
  // Must come before the move on the next line, which leaves the parameter empty and would make
  // every answer look unfound.
  answer.found = !path.empty();
  answer.path = std::move(path);
  answer.shortestSteps = shortest;
  answer.counts = counts;
  // 12,340 ns is printed as 12.3 microseconds in the expected texts.
  answer.elapsed = nanoseconds(12'340);
  return answer;
}

// The points are pixels at tile centres, so 24, 40 and 56 are cells 1, 2 and 3. The first path
// takes 3 steps and the second 2 against a fewest of 2, which gives one "no" and one "yes" in the
// table's shortest column.
std::vector<CompareEntry> TwoEntries() {
  const std::vector<PathPoint> straight = {{24, 24}, {40, 24}, {56, 24}};
  const std::vector<PathPoint> around = {{24, 24}, {40, 40}, {56, 40}, {56, 24}};
  return {{{SearchKind::kZandrel}, Answer(around, 2, {3, 12, 0, 0, 9})},
          {{SearchKind::kAStar, EstimateKind::kOctile, 2.5}, Answer(straight, 2, {4, 20, 1, 0, 17})}};
}

// Each outcome, and figures as wide as their types allow, which a line's
// room must hold: the lines are written into room worked out beforehand.
TEST(AnswerLines, EachOutcomeAndTheWidestFiguresAsTextAndJson) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  // The least int32 is the widest, at 11 characters with its sign. Alternating it with the
  // greatest also shows up a count printed under its neighbour's key. Points are divided by the
  // 16-pixel tile, so 2147483647 becomes cell 134217727 and -2147483648 becomes -134217728.
  PathAnswer widest = Answer({{kLeast, kLeast}, {kMost, kMost}}, kLeast, {kMost, kLeast, kMost, kLeast, kMost});
  widest.elapsed = nanoseconds(std::numeric_limits<std::int64_t>::max());
  // Not found and not refused, so it must read as unreachable, with its counts kept and its
  // missing shortest steps written as none in text and null in JSON.
  PathAnswer unreachable = Answer({}, std::nullopt, {7, 8, 0, 0, 5});
  PathAnswer refused = Answer({}, std::nullopt, {});
  // A refusal takes the place of unreachable as the outcome, though the path is empty in both
  // cases.
  refused.cells.refusal = RequestRefusal::kDestinationBlocked;
  refused.elapsed = nanoseconds(49);
  struct Case {
    const PathAnswer* answer;
    const char* text;
    const char* json;
  };
  const Case cases[] = {
      {&widest,
       "found steps=1 shortest_steps=-2147483648 expanded=2147483647 inserted=-2147483648 improved=2147483647 "
       "propagated=-2147483648 open_max=2147483647 microseconds=9223372036854775.8 "
       "path=-134217728,-134217728 134217727,134217727\n",
       R"({"found":true,"refused":null,"path":[[-134217728,-134217728],[134217727,134217727]],"steps":1,)"
       R"("shortest_steps":-2147483648,"expanded":2147483647,"inserted":-2147483648,"improved":2147483647,)"
       R"("propagated":-2147483648,"open_max":2147483647,"microseconds":9223372036854775.8})"
       "\n"},
      {&unreachable,
       "unreachable steps=0 shortest_steps=none expanded=7 inserted=8 improved=0 propagated=0 open_max=5 "
       "microseconds=12.3 path=\n",
       R"({"found":false,"refused":null,"path":[],"steps":0,"shortest_steps":null,"expanded":7,"inserted":8,)"
       R"("improved":0,"propagated":0,"open_max":5,"microseconds":12.3})"
       "\n"},
      {&refused,
       "refused:destination-blocked steps=0 shortest_steps=none expanded=0 inserted=0 improved=0 propagated=0 "
       "open_max=0 microseconds=0.0 path=\n",
       R"({"found":false,"refused":"destination-blocked","path":[],"steps":0,"shortest_steps":null,"expanded":0,)"
       R"("inserted":0,"improved":0,"propagated":0,"open_max":0,"microseconds":0.0})"
       "\n"},
  };
  for (const Case& c : cases) {
    // After text already there, which stays as it was.
    std::string text = "before\n";
    AppendTextLine(text, *c.answer);
    EXPECT_EQ(text, std::string("before\n") + c.text);
    std::string json = "before\n";
    AppendJsonLine(json, *c.answer);
    EXPECT_EQ(json, std::string("before\n") + c.json);
  }
}

// The heading takes its figure from the answers' shortest steps. The improved and propagated
// counts have no column here; they appear only in the JSON.
TEST(CompareReport, TheTableHasARowPerSearchUnderTheRequestsOutcome) {
  std::string out;
  AppendCompareTable(out, TwoEntries());
  EXPECT_EQ(out,
            "fewest possible steps: 2\n"
            "search                      steps  shortest  expanded  inserted  open_max  microseconds\n"
            "zandrel                         3        no         3        12         9          12.3\n"
            "astar (octile, weight 2.5)      2       yes         4        20        17          12.3\n");
}

// The estimate and weight are written only for the search that uses them, so the zandrel entry
// goes straight from its name to its answer. The whole comparison is one line.
TEST(CompareReport, TheJsonNamesEachSearchBeforeItsAnswer) {
  std::string out;
  AppendCompareJson(out, TwoEntries());
  EXPECT_EQ(out,
            R"({"searches":[{"search":"zandrel","found":true,"refused":null,"path":[[1,1],[2,2],[3,2],[3,1]],)"
            R"("steps":3,"shortest_steps":2,"expanded":3,"inserted":12,"improved":0,"propagated":0,"open_max":9,)"
            R"("microseconds":12.3},{"search":"astar","estimate":"octile","weight":2.5,"found":true,"refused":null,)"
            R"("path":[[1,1],[2,1],[3,1]],"steps":2,"shortest_steps":2,"expanded":4,"inserted":20,"improved":1,)"
            R"("propagated":0,"open_max":17,"microseconds":12.3}]})"
            "\n");
}

TEST(CompareReport, ARefusedOrUnreachableRequestSaysSoAboveTheTable) {
  // No path, no shortest steps and no refusal: this is the unreachable case, shown as a dash in
  // the shortest column.
  std::vector<CompareEntry> entries = {{{SearchKind::kGreedy, EstimateKind::kSquared}, Answer({}, std::nullopt, {})}};
  std::string out;
  AppendCompareTable(out, entries);
  EXPECT_EQ(out.substr(0, out.find('\n')), "no path: the destination cannot reach the start");
  // The leading newline ties the match to the start of a row, below the heading checked above.
  EXPECT_NE(out.find("\ngreedy (squared)      0         -         0"), std::string::npos) << out;
  entries[0].answer.cells.refusal = RequestRefusal::kSameCell;
  // The table is appended, so without this the first line would still be the old heading.
  out.clear();
  AppendCompareTable(out, entries);
  EXPECT_EQ(out.substr(0, out.find('\n')), "refused: same-cell");
}

// Makes a survey row with fixed counts. Without steps the row is not found, its steps are 0, its
// shortest steps and least cost stay empty, and the fewest argument is ignored.
SurveyRow Row(int sc, int sr, int dc, int dr, std::optional<std::int32_t> steps, std::int32_t fewest) {
  SurveyRow row{CellAt(sc, sr), CellAt(dc, dr), steps.has_value(), steps.value_or(0), std::nullopt, {5, 11, 1, 2, 7},
                steps.value_or(0), std::nullopt};
  if (steps) {
    row.shortestSteps = fewest;
    row.leastCost = fewest;
  }
  return row;
}

// Found is written as 1 or 0. An unreachable request leaves its shortest_steps field empty, seen
// as two commas in a row, so it cannot be mistaken for a distance of 0.
TEST(SurveyReport, ARowPerRequestAfterTheHeader) {
  std::string out;
  AppendSurveyCsvHeader(out);
  AppendSurveyCsvRow(out, Row(0, 0, 39, 29, 41, 39));
  AppendSurveyCsvRow(out, Row(12, 3, 4, 5, std::nullopt, 0));
  EXPECT_EQ(out,
            "start_col,start_row,dest_col,dest_row,found,steps,shortest_steps,expanded,inserted,improved,propagated,"
            "open_max\n"
            "0,0,39,29,1,41,39,5,11,1,2,7\n"
            "12,3,4,5,0,0,,5,11,1,2,7\n");
}

// The four found rows exceed their fewest steps by 0, 3, 0 and 2. That gives a mean of 5 / 4 =
// 1.25, a maximum of 3 and a worst request from 0,0 to 2,2. The unreachable row has no excess and
// stays out of that mean.
SurveySummary Summary() {
  CSurveyTally tally(kGridCells);
  for (const SurveyRow& row : {Row(0, 0, 1, 0, 1, 1), Row(0, 0, 2, 2, 5, 2), Row(1, 0, 0, 0, 1, 1),
                               Row(1, 0, 2, 2, std::nullopt, 0), Row(2, 2, 0, 0, 4, 2)}) {
    tally.Add(row);
  }
  return tally.Summary();
}

// Means have four decimals and seconds three, so 1.23456 becomes 1.235. The histogram lists only
// excesses that occurred, which is why it has no key for 1.
TEST(SurveyReport, TheJsonSummaryHasItsKeysInOrder) {
  std::string out;
  AppendSurveyJson(out, Summary(), 1.23456);
  EXPECT_EQ(out,
            R"({"requests":5,"found":4,"unreachable":1,"shortest":2,"longer":2,"mean_excess":1.2500,"max_excess":3,)"
            R"("worst":[0,0,2,2],"histogram":{"0":2,"2":1,"3":1},"mean_expanded":5.0000,"seconds":1.235})"
            "\n");
  out.clear();
  // With no requests there is nothing to divide by, so the means, the maximum and the worst
  // request are null, while plain counts stay 0.
  AppendSurveyJson(out, SurveySummary{}, 0);
  EXPECT_EQ(out,
            R"({"requests":0,"found":0,"unreachable":0,"shortest":0,"longer":0,"mean_excess":null,)"
            R"("max_excess":null,"worst":null,"histogram":{},"mean_expanded":null,"seconds":0.000})"
            "\n");
}

// Paths were found here, so the mean and maximum excess are real zeros and not null. Only the
// worst request is missing, because no path was longer than the shortest: null in JSON, none in
// text.
TEST(SurveyReport, ASurveyOfShortestPathsNamesNoWorstRequest) {
  CSurveyTally tally(kGridCells);
  for (const SurveyRow& row : {Row(0, 0, 1, 0, 1, 1), Row(0, 0, 2, 2, 2, 2), Row(1, 0, 2, 2, std::nullopt, 0)}) {
    tally.Add(row);
  }
  std::string json;
  AppendSurveyJson(json, tally.Summary(), 0);
  EXPECT_NE(json.find(R"("longer":0,"mean_excess":0.0000,"max_excess":0,"worst":null,"histogram":{"0":2})"),
            std::string::npos)
      << json;
  std::string text;
  AppendSurveyText(text, "bfs", tally.Summary(), 0);
  EXPECT_NE(text.find("max excess steps: 0\nworst: none\n"), std::string::npos) << text;
}

TEST(SurveyReport, TheTextSummaryHasALinePerFigure) {
  std::string out;
  // The search name and the seconds come from the caller; the tally holds neither.
  AppendSurveyText(out, "bfs", Summary(), 2);
  EXPECT_EQ(out,
            "search: bfs\nrequests: 5\nfound: 4\nunreachable: 1\nshortest: 2\nlonger: 2\nmean excess steps: 1.2500\n"
            "max excess steps: 3\nworst: 0,0 2,2\nexcess steps: requests\n  0: 2\n  2: 1\n  3: 1\n"
            "mean expanded: 5.0000\nseconds: 2.000\n");
}

}  // namespace
