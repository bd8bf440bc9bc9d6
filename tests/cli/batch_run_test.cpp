// Batches: one answer line per request line, malformed lines reported by
// number without disturbing the lines after them, memory that does not
// grow with the batch, answers that come before the input ends.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <random>
#include <sstream>

#include "pathfinder/random_map.h"
#include "command_run.h"
#include "scratch_directory.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/map_text.h"

namespace {

// An answer line without its time, which differs from run to run.
std::string WithoutTime(const std::string& line) {
  const std::size_t at = line.find(" microseconds=");
  return at == std::string::npos ? line : line.substr(0, at) + line.substr(line.find(' ', at + 1));
}

class BatchRunTest : public testing::Test {
 protected:
  void SetUp() override { m_scratch.WriteFile("map1.txt", test_map::MapText(test_map::OpenMap({{5, 0}}))); }
  CommandRun Run(std::vector<std::string> arguments, std::string input) {
    return RunZandrelPath({std::move(arguments), std::move(input), m_scratch.Path()});
  }
  CScratchDirectory m_scratch;
};

const std::string kMixedBatch =
    "0 0 3 0\n"                       // 1
    "1 2 3\n"                         // 2: three fields
    "   \t \n"                        // 3: blank, passed over
    "0 0 3 x\n"                       // 4: not an integer
    + std::string(5000, '7') + "\n"   // 5: longer than a line may be
    "0 0 40 0\n"                      // 6: off the map
    "0 0 +3 0\n"                      // 7: a sign that integers do not take
    "0\t0  3 0\r\n"                   // 8: tabs, blanks and a carriage return
    "0 0 5 0\n"                       // 9: blocked destination
    "0 0 3 0";                        // 10: no line feed at the end

TEST_F(BatchRunTest, MalformedLinesAreNamedAndTheLinesAfterThemReadAsTheyStand) {
  const CommandRun run = Run({"--batch"}, kMixedBatch);
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 65) << "a malformed line makes the batch fail";
  const std::vector<std::string> out = Lines(run.out);
  ASSERT_EQ(out.size(), 9u) << run.out;
  const std::string found = WithoutTime(out[0]);
  EXPECT_EQ(found.rfind("found steps=3 shortest_steps=3 ", 0), 0u) << found;
  EXPECT_NE(found.find(" path=0,0 1,0 2,0 3,0"), std::string::npos) << found;
  EXPECT_EQ(out[1], "error: line 2: expected 4 integers SX SY DX DY, found 3 fields");
  EXPECT_EQ(out[2], "error: line 4: field 4 (DY) is not an integer from -2147483648 to 2147483647");
  EXPECT_EQ(out[3], "error: line 5: longer than 1024 bytes");
  EXPECT_EQ(out[4],
            "error: line 6: the destination 40,0 is not a tile of the map (columns 0 to 39, rows 0 to 29)");
  EXPECT_EQ(out[5], "error: line 7: field 3 (DX) is not an integer from -2147483648 to 2147483647");
  EXPECT_EQ(WithoutTime(out[6]), found);
  EXPECT_EQ(WithoutTime(out[7]).rfind("refused:destination-blocked steps=0 shortest_steps=none ", 0), 0u);
  EXPECT_EQ(WithoutTime(out[8]), found);

  const std::vector<std::string> err = Lines(run.err);
  ASSERT_EQ(err.size(), 5u) << run.err;
  for (std::size_t i = 0; i < err.size(); ++i) {
    EXPECT_EQ("zandrel-path: " + out[i + 1].substr(std::string("error: ").size()), err[i]);
  }
}

TEST_F(BatchRunTest, JsonErrorLinesCarryTheLineNumber) {
  const CommandRun run = Run({"--batch", "--json"}, kMixedBatch);
  EXPECT_EQ(run.exitCode, 65);
  const std::vector<std::string> out = Lines(run.out);
  ASSERT_EQ(out.size(), 9u);
  const int errorLines[] = {2, 4, 5, 6, 7};
  for (std::size_t i = 0; i < out.size(); ++i) {
    QJsonParseError error{};
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(out[i]), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << out[i];
    const bool isError = i >= 1 && i <= 5;
    EXPECT_EQ(json.contains("error"), isError) << out[i];
    if (isError) {
      EXPECT_EQ(json["line"].toInt(), errorLines[i - 1]);
      EXPECT_EQ(json.keys().size(), 2);
    } else {
      EXPECT_EQ(json["found"].toBool(), i != 7) << out[i];
    }
  }
}

TEST_F(BatchRunTest, AnEmptyBatchSucceedsWithNoOutput) {
  for (const char* input : {"", "\n\n", " \r\n"}) {
    const CommandRun run = Run({"--batch", "--json"}, input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(BatchRunTest, UnreachableRequestsNameTheirLineOnStandardError) {
  m_scratch.WriteFile("walled.txt", test_map::MapText(test_map::WalledInCorner()));
  const CommandRun run = Run({"--batch", "--map", "walled.txt"}, "3 3 6 3\n0 0 10 10\n");
  EXPECT_EQ(run.exitCode, 0) << "every line was read";
  const std::vector<std::string> out = Lines(run.out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].rfind("unreachable steps=0 shortest_steps=none ", 0), 0u) << out[1];
  EXPECT_EQ(run.err, "zandrel-path: line 2: No more nodes on OPEN: Perhaps tilenum destination not reachable!\n");
}

// A program that talks to the command through pipes sends a request and
// waits for its answer before it sends the next.
TEST_F(BatchRunTest, AnswersBeforeTheInputEnds) {
  CommandCall call{{"--batch"}, "0 0 3 0\n", m_scratch.Path()};
  call.holdInputForAnswer = true;
  call.timeout = std::chrono::milliseconds(10000);
  const CommandRun run = RunZandrelPath(call);
  EXPECT_FALSE(run.timedOut) << "no answer came while the input stayed open";
  EXPECT_EQ(run.exitCode, 0);
}

// Random starts; the destinations run through every tile in turn, so that
// any batch of at least a map's worth of lines meets each destination and
// the command's table per destination, which the map bounds, is the same
// for a short batch as for a long one.
std::string RandomBatch(std::size_t lines) {
  std::mt19937 random(static_cast<unsigned>(lines));
  std::uniform_int_distribution<int> column(0, 39), row(0, 29);
  std::ostringstream text;
  for (std::size_t i = 0; i < lines; ++i) {
    const MapTile destination = TileAtMapIndex(i % kMapTiles);
    text << column(random) << ' ' << row(random) << ' ' << destination.column << ' ' << destination.row << '\n';
  }
  return text.str();
}

TEST_F(BatchRunTest, MemoryDoesNotGrowWithTheBatch) {
  std::mt19937 random(3);
  m_scratch.WriteFile("map1.txt", test_map::MapText(RandomMap(random, 30, kAnyWallValue)));
  const CommandRun small = Run({"--batch", "--json"}, RandomBatch(2000));
  const CommandRun large = Run({"--batch", "--json"}, RandomBatch(40000));
  ASSERT_EQ(small.exitCode, 0) << small.err;
  ASSERT_EQ(large.exitCode, 0) << large.err;
  EXPECT_EQ(Lines(large.out).size(), 40000u);
  constexpr long kAllowedGrowthKb = 1024;
  EXPECT_LT(large.maxResidentKb - small.maxResidentKb, kAllowedGrowthKb)
      << "peak memory " << small.maxResidentKb << " kB for 2000 lines, " << large.maxResidentKb
      << " kB for 40000";
}

}  // namespace
