// Batches: one answer line per request line, malformed lines reported by
// number without disturbing the lines after them, memory that does not
// grow with the batch, answers that come before the input ends.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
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
 public:
  CScratchDirectory& Scratch() { return m_scratch; }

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

// A run's peak memory counts the test's own at the start of the run, so
// both batches are made before either runs and the answers go to files,
// read only afterwards: the test's memory is then alike at both starts.
void ExpectMemoryFlat(BatchRunTest& test, const char* jobs) {
  std::mt19937 random(3);
  test.Scratch().WriteFile("map1.txt", test_map::MapText(RandomMap(random, 30, kAnyWallValue)));
  const std::string shortBatch = RandomBatch(4000);
  const std::string longBatch = RandomBatch(100000);
  const auto run = [&](const std::string& batch, const char* output) {
    CommandCall call{{"--batch", "--json", "--jobs", jobs}, batch, test.Scratch().Path()};
    call.outputFile = test.Scratch().Path() + "/" + output;
    test.Scratch().WriteFile(output, "");
    return RunZandrelPath(call);
  };
  const CommandRun small = run(shortBatch, "short.txt");
  const CommandRun large = run(longBatch, "long.txt");
  ASSERT_EQ(small.exitCode, 0) << small.err;
  ASSERT_EQ(large.exitCode, 0) << large.err;
  std::ifstream answers(test.Scratch().Path() + "/long.txt");
  EXPECT_EQ(std::count(std::istreambuf_iterator<char>(answers), std::istreambuf_iterator<char>(), '\n'), 100000);
  // 10 bytes a line kept would exceed the first megabyte. The chunks that
  // each thread answers keep the room of the longest answers they have
  // held, which a longer batch is likelier to meet; under AddressSanitizer
  // each thread also holds back up to a megabyte of what it freed.
  const long threads = std::stol(jobs);
  long allowedGrowthKb = 1024 + 512 * (threads - 1);
#ifdef __SANITIZE_ADDRESS__
  allowedGrowthKb += 1024 * threads;
#endif
  EXPECT_LT(large.maxResidentKb - small.maxResidentKb, allowedGrowthKb)
      << "peak memory " << small.maxResidentKb << " kB for 4000 lines, " << large.maxResidentKb
      << " kB for 100000";
}

TEST_F(BatchRunTest, MemoryDoesNotGrowWithTheBatch) { ExpectMemoryFlat(*this, "1"); }
// Each of the threads busy in the short batch already.
TEST_F(BatchRunTest, MemoryDoesNotGrowWithTheBatchOnFourJobs) { ExpectMemoryFlat(*this, "4"); }

// Answers without the time each took, which differs from run to run.
std::string WithoutTimes(const std::string& out) {
  static const std::regex kTime("microseconds(=|\":)[0-9.]+");
  return std::regex_replace(out, kTime, "microseconds");
}

// Enough lines for many chunks on every thread, with malformed lines,
// refusals and unreachable destinations among them, whose reports on
// standard error must keep the order of the lines as well.
TEST_F(BatchRunTest, AnyNumberOfJobsAnswersAsOne) {
  m_scratch.WriteFile("map1.txt", test_map::MapText(test_map::WalledInCorner()));
  std::string batch = RandomBatch(3000);
  for (std::size_t at = 0, i = 0; (at = batch.find('\n', at + 1)) != std::string::npos; ++i) {
    if (i % 97 == 0) batch.insert(at + 1, kMixedBatch + "\n");
  }
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "json" : "text");
    std::vector<std::string> arguments{"--batch", "--jobs"};
    if (json) arguments.insert(arguments.begin(), "--json");
    const auto run = [&](const char* jobs) {
      std::vector<std::string> withJobs = arguments;
      withJobs.push_back(jobs);
      return Run(withJobs, batch);
    };
    const CommandRun one = run("1");
    const CommandRun eight = run("8");
    ASSERT_FALSE(one.timedOut || eight.timedOut);
    EXPECT_EQ(one.exitCode, 65);
    EXPECT_EQ(eight.exitCode, one.exitCode);
    EXPECT_GT(Lines(one.out).size(), 3000u);
    EXPECT_EQ(WithoutTimes(eight.out), WithoutTimes(one.out));
    EXPECT_EQ(eight.err, one.err);
    EXPECT_NE(one.err.find("No more nodes on OPEN"), std::string::npos) << "no unreachable request in the batch";
  }
}

// A program that sends a line, waits for its answer and only then sends
// the next is answered line by line, also when the lines go to many threads.
TEST_F(BatchRunTest, AnswersLineByLineOnManyJobs) {
  CommandCall call{{"--batch", "--jobs", "8"}, "0 0 3 0\n1 2 3\n0 0 5 0\n3 0 0 0\n0 0 3 0\n", m_scratch.Path()};
  call.lineByLine = true;
  call.timeout = std::chrono::milliseconds(5000);
  const CommandRun run = RunZandrelPath(call);
  EXPECT_FALSE(run.timedOut) << "an answer waited for the next line; got:\n" << run.out;
  EXPECT_EQ(run.exitCode, 65);
  EXPECT_EQ(Lines(run.out).size(), 5u);
}

}  // namespace
