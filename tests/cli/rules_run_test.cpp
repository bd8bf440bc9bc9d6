// The rules through the built command: where a step may cost more than 1
// every answer tells its path's cost and the least possible, exactly, in
// keys and columns of their own, beside the steps, which stay what they
// were; an estimate that can overestimate under the rules says so; under
// the window program's rules nothing new appears.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "command_run.h"
#include "scratch_directory.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/map_text.h"

namespace {

QJsonObject JsonObject(const std::string& line) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
  return document.object();
}

// Open floor with column 2 all of digit 5, which every route from the left
// to the right must cross.
test_map::MapValues ColumnOfFives() {
  std::vector<test_map::Cell> column;
  for (int row = 0; row < test_map::kRows; ++row) column.push_back({2, row});
  return test_map::OpenMap(column, 5);
}

class RulesRunTest : public testing::Test {
 protected:
  void SetUp() override { m_scratch.WriteFile("map1.txt", test_map::MapText(ColumnOfFives())); }
  CommandRun Run(std::vector<std::string> arguments, std::string input = {}) {
    CommandRun run = RunZandrelPath({std::move(arguments), std::move(input), m_scratch.Path()});
    EXPECT_FALSE(run.timedOut);
    return run;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(m_scratch.Path() + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  CScratchDirectory m_scratch;
};

TEST_F(RulesRunTest, AnAnswerTellsItsCostExactlyWhereStepsNoLongerAllCostOne) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int steps;
    std::optional<double> least;  // nothing where no cost is told
    std::optional<bool> admissible;  // told only under rules of the learner's
  };
  const double rootTwo = 1.4142135623730951;
  const Case cases[] = {
      {"the window program's rules", {"--search", "dijkstra", "3,0", "6,3"}, 3, std::nullopt, std::nullopt},
      {"four moves, every step 1", {"--search", "bfs", "--moves", "4", "3,0", "6,3"}, 6, std::nullopt, std::nullopt},
      {"diagonals of sqrt2", {"--search", "dijkstra", "--diagonal", "sqrt2", "3,0", "6,3"}, 3, 3 * rootTwo,
       std::nullopt},
      {"breadth-first counts steps", {"--search", "bfs", "--diagonal", "sqrt2", "3,0", "6,0"}, 3, 3.0, std::nullopt},
      {"octile under sqrt2", {"--search", "astar", "--estimate", "octile", "--diagonal", "sqrt2", "3,0", "8,3"}, 5,
       2 + 3 * rootTwo, true},
      {"octile under unit diagonals", {"--search", "astar", "--estimate", "octile", "--cost", "5=1", "0,0", "5,3"}, 5,
       5.0, false},
      {"a column of fives to cross", {"--search", "dijkstra", "--cost", "5=4", "0,0", "4,0"}, 4, 7.0, std::nullopt},
      {"jump points, over the fives", {"--search", "jps", "0,0", "1,4"}, 4, 3 + rootTwo, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), "--json");
    const CommandRun run = Run(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QJsonObject answer = JsonObject(run.out);
    EXPECT_EQ(answer["steps"].toInt(), c.steps);
    EXPECT_TRUE(answer.contains("shortest_steps")) << "the old keys stay";
    EXPECT_EQ(answer.contains("cost"), c.least.has_value()) << run.out;
    EXPECT_EQ(answer.contains("least_cost"), c.least.has_value()) << run.out;
    if (c.least) {
      EXPECT_EQ(answer["least_cost"].toDouble(), *c.least);
      // Breadth-first minds steps alone; every other search here finds the least.
      if (c.arguments[1] != "bfs") {
        EXPECT_EQ(answer["cost"].toDouble(), *c.least);
      } else {
        EXPECT_GE(answer["cost"].toDouble(), *c.least);
      }
    }
    EXPECT_EQ(answer.contains("admissible"), c.admissible.has_value()) << run.out;
    if (c.admissible) {
      EXPECT_EQ(answer["admissible"].toBool(), *c.admissible);
    }
  }
}

// The text and the batch say the same in their own forms, and a note
// stands under a report whose search may miss the least cost.
TEST_F(RulesRunTest, TheTextAndTheBatchTellTheCostsAndTheNote) {
  const CommandRun text = Run({"--search", "dijkstra", "--cost", "5=4", "0,0", "4,0"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  const std::vector<std::string> lines = Lines(text.out);
  ASSERT_EQ(lines.size(), 11u) << text.out;
  EXPECT_EQ(lines[1], "steps: 4");
  EXPECT_EQ(lines[2], "shortest possible steps: 4");
  EXPECT_EQ(lines[3], "cost: 7") << "1, 4 onto the five, 1, 1";
  EXPECT_EQ(lines[4], "least possible cost: 7");
  const std::string note =
      "note: the estimate of astar (manhattan, weight 1) can overestimate under these rules, so its path may cost "
      "more than the least possible";
  for (const auto& [estimate, noted] : {std::pair{"manhattan", true}, std::pair{"chebyshev", false}}) {
    const CommandRun astar = Run({"--search", "astar", "--estimate", estimate, "--cost", "5=4", "0,0", "4,0"});
    ASSERT_EQ(astar.exitCode, 0) << astar.err;
    EXPECT_EQ(Lines(astar.out).back() == note, noted) << astar.out;
  }

  const CommandRun batch = Run({"--batch", "--search", "dijkstra", "--cost", "5=4"}, "0 0 4 0\n0 0 2 5\n");
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  const std::vector<std::string> answers = Lines(batch.out);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].rfind("found steps=4 shortest_steps=4 cost=7 least_cost=7 expanded=", 0), 0u) << answers[0];
  EXPECT_EQ(answers[1].rfind("found steps=5 shortest_steps=5 cost=8 least_cost=8 ", 0), 0u)
      << "onto a five at the end: " << answers[1];
}

// A survey whose steps may cost more tells cost beyond the least, under
// keys of its own, and its rows two columns more at the end; the rows'
// costs are the single requests'.
TEST_F(RulesRunTest, ASurveyUnderCostsTellsExcessCost) {
  const CommandRun survey =
      Run({"--survey", "--search", "greedy", "--cost", "5=9", "--from", "0,0", "--json", "--csv", "rows.csv"});
  ASSERT_EQ(survey.exitCode, 0) << survey.err;
  const QJsonObject summary = JsonObject(survey.out);
  const QStringList keys = {"rules", "admissible", "requests", "found", "unreachable", "least", "dearer",
                            "mean_excess_cost", "max_excess_cost", "worst", "cost_histogram", "mean_expanded",
                            "seconds"};
  EXPECT_EQ(summary.keys().size(), keys.size()) << survey.out;
  for (const QString& key : keys) EXPECT_TRUE(summary.contains(key)) << key.toStdString() << "\n" << survey.out;
  EXPECT_EQ(summary["rules"].toString(), "cost 5=9");
  EXPECT_EQ(summary["requests"].toInt(), 1199) << "every tile passable, the fives too";
  EXPECT_EQ(summary["least"].toInt() + summary["dearer"].toInt(), summary["found"].toInt());
  EXPECT_EQ(summary["found"].toInt(), 1199) << "the fives passable, every tile joined";

  const std::vector<std::string> rows = Lines(ReadFile("rows.csv"));
  ASSERT_EQ(rows.size(), 1200u);
  EXPECT_EQ(rows[0],
            "start_col,start_row,dest_col,dest_row,found,steps,shortest_steps,expanded,inserted,improved,propagated,"
            "open_max,cost,least_cost");
  // Across the column of fives from 0,0 to 3,0: one step onto a five.
  const auto across = std::find_if(rows.begin(), rows.end(),
                                   [](const std::string& row) { return row.rfind("0,0,3,0,1,", 0) == 0; });
  ASSERT_NE(across, rows.end());
  EXPECT_EQ(across->substr(across->rfind(',', across->rfind(',') - 1)), ",11,11") << *across;

  const CommandRun plain = Run({"--survey", "--search", "greedy", "--moves", "4", "--from", "0,0", "--json"});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  const QJsonObject steps = JsonObject(plain.out);
  EXPECT_EQ(steps["rules"].toString(), "moves 4");
  for (const char* key : {"shortest", "longer", "mean_excess", "max_excess", "histogram"}) {
    EXPECT_TRUE(steps.contains(key)) << key << ": every step costs 1, so the keys are the steps' own";
  }
}

}  // namespace
