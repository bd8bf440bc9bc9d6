// The searches through the built command: `zandrel` through every new
// option answers exactly as before; a comparison lists and draws every
// search; a survey's rows are the single requests' answers and its
// summary their sums; and its output is the same for any number of jobs.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "command_run.h"
#include "pathfinder/random_map.h"
#include "scratch_directory.h"
#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/map_text.h"

namespace {

// Reads in binary mode, so no newline is translated and pictures compare byte for byte. A file
// that cannot be opened yields an empty string, not an error, so a test that depends on a file
// existing has to check that its content is not empty.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The output without its times, which differ from run to run.
std::string WithoutTimes(const std::string& text) {
  // The label is kept and only the digits and dots after it become T, so "microseconds: 412" turns
  // into "microseconds: T" and other figures stay comparable. In JSON the bare T is no longer a
  // value, so the result is good for comparing as text but must not be parsed; tests that parse
  // remove the time key instead.
  static const std::regex times(R"((microseconds[=:"]+ ?|seconds[:"]+ ?)[0-9.]+)");
  return std::regex_replace(text, times, "$1T");
}

// A line that does not parse records a failure and prints itself, but the test goes on with an
// empty object, whose fields then read as missing.
QJsonObject JsonObject(const std::string& line) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
  return document.object();
}

// Column comes first, as the command's tile arguments expect; the batch input writes the same
// numbers separated by spaces.
std::string Tile(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }

// Each test gets a fresh fixture and with it a scratch directory of its own. The command is run on
// that directory, so a relative name in its arguments, such as "a.png", is the same file that
// Path("a.png") reads back afterwards.
class SearchesRunTest : public testing::Test {
 protected:
  // Runs that give no --map take their map from this file, so call this before them; a test that
  // loops over maps calls it again for each round.
  void UseMap(const test_map::MapValues& map) { m_scratch.WriteFile("map1.txt", test_map::MapText(map)); }
  // A timeout is recorded as a failure without ending the test. The exit code is left to the
  // caller, because refused requests and requests with no route are legitimate outcomes in several
  // tests.
  CommandRun Run(std::vector<std::string> arguments, std::string input = {}) {
    CommandCall call{std::move(arguments), std::move(input), m_scratch.Path()};
    // Two minutes, since one survey may answer a request for each ordered pair of floor tiles.
    call.timeout = std::chrono::milliseconds(120000);
    CommandRun run = RunZandrelPath(call);
    EXPECT_FALSE(run.timedOut);
    return run;
  }
  std::string Path(const std::string& name) const { return m_scratch.Path() + "/" + name; }
  // Whole files compared without printing them.
  bool SameFile(const std::string& a, const std::string& b) const { return FileBytes(Path(a)) == FileBytes(Path(b)); }
  CScratchDirectory m_scratch;
};

// The window program's search figures on the bundled map, as the README
// shows them: a program that links the textbook searches as well still
// runs that search as it always did.
TEST_F(SearchesRunTest, TheReadmesExampleAnswersAsTheReadmeShows) {
  // The empty option list is the default run and the other names the search outright; both are
  // held to one expected text, which pins zandrel as the default.
  for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--search", "zandrel"}}) {
    std::vector<std::string> arguments = {"--map", test_map::BundledMapPath(), "3,6", "12,9"};
    arguments.insert(arguments.begin(), options.begin(), options.end());
    const CommandRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 0);
    // The ten tiles listed make nine steps, and nine is also the fewest possible, because the
    // columns differ by 12 - 3 = 9 and a step changes the column by at most one.
    EXPECT_EQ(WithoutTimes(run.out),
              "path: 3,6 4,6 5,7 6,6 7,6 8,6 9,6 10,7 11,8 12,9\nsteps: 9\nshortest possible steps: 9\n"
              "nodes expanded: 10\ninserted into OPEN: 36\nimproved: 0\npropagation steps: 0\nlongest OPEN: 27\n"
              "microseconds: T\n");
  }
}

// Each estimate steers A* and greedy its own way across the bundled map
// from 16,8 to 4,24 (16 steps at the fewest): its figures, pinned. Only
// chebyshev never overestimates the steps left, so only its A* path is
// sure to be shortest.
TEST_F(SearchesRunTest, EachEstimatesFiguresOnTheBundledMap) {
  // The tiles lie 12 columns and 16 rows apart. With diagonals costing 1, chebyshev gives max(12,
  // 16) = 16, exactly the steps needed, while euclidean gives 20, octile about 21 and manhattan
  // 28. An estimate that is too high does not have to spoil the path: octile still arrives in 16.
  // A change in how a search orders equal nodes can move these figures even when its paths stay
  // valid.
  const struct {
    const char* search;
    const char* estimate;
    int steps;
    int expanded;
    int inserted;
    int improved;
  } cases[] = {
      {"astar", "chebyshev", 16, 28, 78, 0}, {"astar", "octile", 16, 18, 69, 0},
      {"astar", "euclidean", 17, 28, 82, 0}, {"astar", "manhattan", 17, 37, 93, 0},
      {"astar", "squared", 42, 97, 157, 61}, {"greedy", "chebyshev", 16, 18, 70, 0},
      {"greedy", "octile", 16, 17, 69, 0},   {"greedy", "euclidean", 47, 85, 145, 0},
      {"greedy", "manhattan", 47, 84, 148, 0}, {"greedy", "squared", 47, 85, 145, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.search << " " << c.estimate);
    const CommandRun run = Run({"--map", test_map::BundledMapPath(), "--json", "--search", c.search, "--estimate",
                                c.estimate, "16,8", "4,24"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject answer = JsonObject(run.out);
    EXPECT_EQ(answer["steps"].toInt(), c.steps);
    // The fewest possible steps belong to the request and not to the search, so this stays 16 even
    // where the path found takes 42.
    EXPECT_EQ(answer["shortest_steps"].toInt(), 16);
    EXPECT_EQ(answer["expanded"].toInt(), c.expanded);
    EXPECT_EQ(answer["inserted"].toInt(), c.inserted);
    EXPECT_EQ(answer["improved"].toInt(), c.improved);
    // The path lists the start tile as well, hence one tile more than steps.
    EXPECT_EQ(answer["path"].toArray().size(), c.steps + 1);
  }
}

// Nothing is pinned here: each run is compared with a second run on the same map and tiles, so the
// test holds whatever the random numbers turn out to be.
TEST_F(SearchesRunTest, ZandrelThroughEveryNewOptionAnswersAsBefore) {
  std::mt19937 random(1225);
  std::uniform_int_distribution<int> column(0, 39), row(0, 29);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(testing::Message() << "map " << round);
    UseMap(RandomMap(random, 20 + 10 * round, kAnyWallValue));
    std::ostringstream batch;
    // The operands of chained << are evaluated left to right, so the four draws fall in a settled
    // order. Tiles are not checked for walls, so the batch can hold refused requests too, and
    // those must also match.
    for (int i = 0; i < 300; ++i) batch << column(random) << ' ' << row(random) << ' ' << column(random) << ' ' << row(random) << '\n';
    for (const char* form : {"--json", "--pixels"}) {
      const std::vector<std::string> before = {"--batch", form};
      // The option is joined with an equals sign here and given as two arguments in the single
      // requests below, so both spellings are exercised.
      const std::vector<std::string> after = {"--batch", form, "--search=zandrel"};
      EXPECT_EQ(WithoutTimes(Run(after, batch.str()).out), WithoutTimes(Run(before, batch.str()).out)) << form;
    }
    for (int i = 0; i < 4; ++i) {
      // The order in which a call's arguments are evaluated is up to the compiler, so the tiles
      // may differ between builds. That does no harm, because the drawn strings are stored once
      // and passed to every run being compared.
      const std::string start = Tile(column(random), row(random)), destination = Tile(column(random), row(random));
      SCOPED_TRACE(start + " to " + destination);
      const CommandRun text = Run({start, destination});
      const CommandRun chosen = Run({"--search", "zandrel", start, destination});
      EXPECT_EQ(chosen.exitCode, text.exitCode);
      // The error text matters as much as the output: a refused request must be refused in the
      // same words.
      EXPECT_EQ(chosen.err, text.err);
      EXPECT_EQ(WithoutTimes(chosen.out), WithoutTimes(text.out));

      const CommandRun pictured = Run({"--png", "a.png", "--layers", start, destination});
      const CommandRun chosenPicture = Run({"--png", "b.png", "--layers", "--search", "zandrel", start, destination});
      EXPECT_TRUE(SameFile("b.png", "a.png")) << "the same picture";
      // The comparison's zandrel entry and picture are the single request's.
      const CommandRun single = Run({"--json", start, destination});
      // A comparison writes one picture per search and puts the search's name into the file name,
      // so c.png leads to c-bfs.png and its siblings.
      const CommandRun compare = Run({"--compare", "--json", "--png", "c.png", "--layers", start, destination});
      EXPECT_EQ(compare.exitCode, single.exitCode);
      // Relies on zandrel being the first entry. Once its name and time are removed, the whole
      // object must equal the single answer, so a key added to only one of the two forms fails
      // here.
      QJsonObject entry = JsonObject(compare.out)["searches"].toArray()[0].toObject();
      EXPECT_EQ(entry["search"].toString(), "zandrel");
      entry.remove("search");
      entry.remove("microseconds");
      QJsonObject answer = JsonObject(single.out);
      answer.remove("microseconds");
      EXPECT_EQ(entry, answer);
      // Its picture names the search, which zandrel's alone does not
      // (ComparePictureTest); bfs names itself either way.
      const CommandRun bfs = Run({"--search", "bfs", "--png", "d.png", "--layers", start, destination});
      EXPECT_TRUE(SameFile("c-bfs.png", "d.png"));
    }
  }
}

// As the trial of the command checked it: each search's entry in a
// comparison is what that search answers alone, found, refused or with no
// route, with the estimate and weight the comparison was given.
TEST_F(SearchesRunTest, EveryEntryOfAComparisonIsThatSearchsAnswerAlone) {
  std::mt19937 random(3030);
  std::uniform_int_distribution<int> column(0, 39), row(0, 29);
  // Six requests per map take the three tunings in turn, so each is used twice. Options and values
  // alternate in these lists, and the loop below that steps by two depends on it.
  const std::vector<std::vector<std::string>> tunings = {{}, {"--estimate", "octile", "--weight", "1.5"},
                                                         {"--estimate", "squared", "--weight", "0.25"}};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(testing::Message() << "map " << round);
    UseMap(RandomMap(random, 25 + 15 * round, kAnyWallValue));
    for (int i = 0; i < 6; ++i) {
      const std::string start = Tile(column(random), row(random)), destination = Tile(column(random), row(random));
      const std::vector<std::string>& tuning = tunings[static_cast<std::size_t>(i) % tunings.size()];
      SCOPED_TRACE(start + " to " + destination);
      std::vector<std::string> arguments = {"--compare", "--json", start, destination};
      arguments.insert(arguments.begin(), tuning.begin(), tuning.end());
      // The exit code is not required to be 0, since the random tiles may be walls or have no
      // route between them; it is compared with the single runs' instead.
      const CommandRun compare = Run(arguments);
      const QJsonArray entries = JsonObject(compare.out)["searches"].toArray();
      ASSERT_EQ(entries.size(), 7) << compare.out;
      for (const QJsonValue& value : entries) {
        QJsonObject entry = value.toObject();
        const std::string name = entry["search"].toString().toStdString();
        SCOPED_TRACE(name);
        std::vector<std::string> alone = {"--json", "--search", name, start, destination};
        // The single run gets only the options that its search's entry reports. With octile and
        // 1.5, astar is given both, greedy and bidirectional-astar the estimate alone, and bfs
        // neither.
        if (name == "astar" || name == "greedy" || name == "bidirectional-astar") {
          for (std::size_t t = 0; t < tuning.size(); t += 2) {
            if (tuning[t] == "--weight" && name != "astar") continue;
            alone.insert(alone.begin(), {tuning[t], tuning[t + 1]});
          }
        }
        const CommandRun single = Run(alone);
        // Holds for every entry in turn, so all seven searches must end with the same code:
        // whether a request is found, refused or without a route depends on the map, not on the
        // search.
        EXPECT_EQ(compare.exitCode, single.exitCode);
        QJsonObject answer = JsonObject(single.out);
        // These keys tell the entries of a comparison apart and are absent from a single answer.
        // Removing a key that an entry lacks, such as the weight of bfs, does nothing.
        for (const char* key : {"search", "estimate", "weight", "microseconds"}) entry.remove(QString::fromLatin1(key));
        answer.remove(QStringLiteral("microseconds"));
        EXPECT_EQ(entry, answer) << "compared:\n" << compare.out << "\nalone:\n" << single.out;
      }
    }
  }
}

// The rows file read back: one row per request, fields by header name.
struct CsvRows {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// Splits on bare commas and knows no quoting, which is enough for rows of numbers. The first line
// fills the header and each later one a new row; the conditional evaluates only the branch it
// picks, so the header line adds no empty row.
CsvRows ReadCsv(const std::string& text) {
  CsvRows csv;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
    // getline reports no field after a final comma, so "4,5," would come back as two fields; this
    // restores the empty third.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    (csv.header.empty() ? csv.header : csv.rows.emplace_back()) = fields;
  }
  return csv;
}

// The survey's rows are fed back as a batch, and the summary is recomputed from the batch's
// answers rather than from the rows, so rows and summary are each checked against separately run
// searches.
TEST_F(SearchesRunTest, ASurveysRowsAreTheSingleRequestsAnswersAndItsSummaryTheirSums) {
  std::mt19937 random(618);
  test_map::MapValues map = RandomMap(random, 86, kAnyWallValue);
  // Tiles are stored row by row, 40 to a row, so this walls off column 20 from top to bottom. No
  // step can pass a full column, which guarantees requests without a route.
  for (int row = 0; row < 30; ++row) map[static_cast<std::size_t>(row * 40 + 20)] = 1;  // two halves
  UseMap(map);
  for (const std::vector<std::string>& search :
       {std::vector<std::string>{}, {"--search", "astar", "--estimate", "squared"}, {"--search", "bfs"}}) {
    SCOPED_TRACE(search.empty() ? "zandrel" : search[1]);
    // Three jobs are used while rows are matched by position below, so the order of the rows must
    // not depend on which job finishes first.
    std::vector<std::string> arguments = {"--survey", "--json", "--csv", "rows.csv", "--jobs", "3"};
    arguments.insert(arguments.end(), search.begin(), search.end());
    const CommandRun survey = Run(arguments);
    ASSERT_EQ(survey.exitCode, 0) << survey.err;
    EXPECT_EQ(survey.err, "") << "a survey shows no search's error text";
    const CsvRows csv = ReadCsv(FileBytes(Path("rows.csv")));
    EXPECT_EQ(csv.header, (std::vector<std::string>{"start_col", "start_row", "dest_col", "dest_row", "found",
                                                    "steps", "shortest_steps", "expanded", "inserted", "improved",
                                                    "propagated", "open_max"}));
    int floor = 0;
    for (const std::int32_t value : map) floor += value == 0 ? 1 : 0;
    // One row for each ordered pair of different floor tiles: three floor tiles would give 3 * 2 =
    // 6 rows. Walls are neither start nor destination, and no tile is paired with itself.
    ASSERT_EQ(csv.rows.size(), static_cast<std::size_t>(floor * (floor - 1)));

    std::ostringstream batch;
    for (const auto& row : csv.rows) batch << row[0] << ' ' << row[1] << ' ' << row[2] << ' ' << row[3] << '\n';
    std::vector<std::string> batchArguments = {"--batch", "--json"};
    batchArguments.insert(batchArguments.end(), search.begin(), search.end());
    const CommandRun single = Run(batchArguments, batch.str());
    const std::vector<std::string> answers = Lines(single.out);
    // Answer i is paired with row i from here on, so the counts have to agree before any indexing.
    ASSERT_EQ(answers.size(), csv.rows.size());
    std::int64_t found = 0, shortest = 0, excess = 0, expanded = 0;
    std::map<int, int> histogram;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      const QJsonObject answer = JsonObject(answers[i]);
      const std::vector<std::string>& row = csv.rows[i];
      SCOPED_TRACE(answers[i]);
      // Assertions, not expectations, so the test stops at the first row that differs instead of
      // reporting every later one.
      ASSERT_EQ(row[4], answer["found"].toBool() ? "1" : "0");
      // With no route the JSON value reads as 0, and the row must hold 0 as well.
      ASSERT_EQ(row[5], std::to_string(answer["steps"].toInt()));
      // An unknown fewest number of steps is null in JSON and an empty field in the rows, never 0,
      // which would read as a real count.
      ASSERT_EQ(row[6], answer["shortest_steps"].isNull() ? "" : std::to_string(answer["shortest_steps"].toInt()));
      // Fields 0 to 6 are the four coordinates, found, steps and shortest_steps; the counters
      // follow in the order of the keys below.
      int column = 7;
      for (const char* key : {"expanded", "inserted", "improved", "propagated", "open_max"}) {
        ASSERT_EQ(row[static_cast<std::size_t>(column++)], std::to_string(answer[key].toInt())) << key;
      }
      // Counted for requests without a route too, so the mean below divides by all rows, while the
      // mean excess divides by the found ones alone.
      expanded += answer["expanded"].toInt();
      if (answer["found"].toBool()) {
        ++found;
        // A path of 13 steps where 11 would do counts as 2 over: it adds 2 to the excess and one
        // to histogram[2], and it is not among the shortest.
        const int over = answer["steps"].toInt() - answer["shortest_steps"].toInt();
        shortest += over == 0 ? 1 : 0;
        excess += over;
        ++histogram[over];
      }
    }
    const QJsonObject summary = JsonObject(survey.out);
    // QJsonObject returns its keys sorted, so the expected list has to be alphabetical. Comparing
    // the whole list also catches a key that should not be there.
    EXPECT_EQ(summary.keys(), (QStringList{"found", "histogram", "longer", "max_excess", "mean_excess",
                                           "mean_expanded", "requests", "seconds", "shortest", "unreachable",
                                           "worst"}));
    EXPECT_EQ(summary["requests"].toInteger(), static_cast<qint64>(csv.rows.size()));
    EXPECT_EQ(summary["found"].toInteger(), found);
    EXPECT_EQ(summary["unreachable"].toInteger(), static_cast<qint64>(csv.rows.size()) - found);
    EXPECT_GT(summary["unreachable"].toInteger(), 0) << "the two halves are not joined";
    EXPECT_EQ(summary["shortest"].toInteger(), shortest);
    EXPECT_EQ(summary["longer"].toInteger(), found - shortest);
    // The tolerance leaves room for a mean that is printed rounded.
    EXPECT_NEAR(summary["mean_excess"].toDouble(), static_cast<double>(excess) / found, 1e-4);
    EXPECT_NEAR(summary["mean_expanded"].toDouble(), static_cast<double>(expanded) / csv.rows.size(), 1e-4);
    // The map is ordered, so its last key is the largest excess. This needs at least one found
    // request, as an empty histogram has no last key.
    EXPECT_EQ(summary["max_excess"].toInt(), histogram.rbegin()->first);
    const QJsonObject counts = summary["histogram"].toObject();
    EXPECT_EQ(counts.size(), static_cast<qsizetype>(histogram.size()));
    // JSON keys are strings, so the excess is looked up as text. Together with the equal sizes
    // checked above, this rules out extra entries in the summary.
    for (const auto& [over, count] : histogram) EXPECT_EQ(counts[QString::number(over)].toInt(), count) << over;
    if (search.size() > 1 && search[1] == "bfs") {
      EXPECT_EQ(summary["longer"].toInt(), 0) << "breadth-first paths are shortest";
    }
  }
}

TEST_F(SearchesRunTest, TheSameSurveyForOneJobTwoAndEight) {
  std::mt19937 random(88);
  UseMap(RandomMap(random, 70, kAnyWallValue));
  // One survey covers all starts and reports JSON, the other covers a single start and reports
  // text, so both extents and both forms are compared across job counts.
  for (const std::vector<std::string>& survey :
       {std::vector<std::string>{"--survey", "--json"}, {"--survey", "--from", "20,15", "--search", "greedy"}}) {
    SCOPED_TRACE(survey.back());
    // Files are named after the job count, so a later run does not overwrite the reference files
    // of the first. As the names differ between runs, the printed output can match only if it does
    // not mention them.
    const auto run = [&](const std::string& jobs) {
      std::vector<std::string> arguments = survey;
      arguments.insert(arguments.end(), {"--csv", jobs + ".csv", "--png", jobs + ".png", "--jobs", jobs});
      return Run(arguments);
    };
    const CommandRun one = run("1");
    // Two missing files would compare as equal, so the reference files are shown to have content
    // before anything is compared with them.
    EXPECT_GT(FileBytes(Path("1.csv")).size(), 1000u);
    EXPECT_FALSE(FileBytes(Path("1.png")).empty());
    for (const std::string jobs : {"2", "8"}) {
      SCOPED_TRACE(jobs + " jobs");
      const CommandRun many = run(jobs);
      EXPECT_EQ(many.exitCode, one.exitCode);
      EXPECT_EQ(many.err, one.err);
      EXPECT_EQ(WithoutTimes(many.out), WithoutTimes(one.out));
      EXPECT_TRUE(SameFile(jobs + ".csv", "1.csv"));
      EXPECT_TRUE(SameFile(jobs + ".png", "1.png"));
    }
  }
}

TEST_F(SearchesRunTest, ASurveyWhosePictureCannotBeWrittenIsNotBegun) {
  // A directory bearing the picture's name is a path that exists but cannot be opened for writing,
  // unlike the other case, where the parent directory is missing.
  std::filesystem::create_directory(Path("folder.png"));
  struct Case {
    const char* png;
    const char* reason;
  };
  const Case cases[] = {
      {"missing/x.png", "No such file or directory"},
      {"folder.png", "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.png);
    const CommandRun run = Run({"--map", test_map::BundledMapPath(), "--survey", "--png", c.png, "--csv", "rows.csv"});
    EXPECT_EQ(run.exitCode, 73);
    EXPECT_EQ(run.out, "") << "the survey ran";
    EXPECT_EQ(run.err, std::string("zandrel-path: cannot write the picture '") + c.png + "': " + c.reason + "\n");
    // The rows file could have been written, so its absence shows that the picture's path is tried
    // before any output is created.
    EXPECT_FALSE(std::filesystem::exists(Path("rows.csv"))) << "an output was made for a survey not run";
  }
  // The look before a survey leaves a picture that can be written to be written.
  const CommandRun run =
      Run({"--map", test_map::BundledMapPath(), "--survey", "--from", "10,0", "--search", "bfs", "--png", "new.png"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(FileBytes(Path("new.png")).empty());
}

// A PNG's size from its header.
std::pair<int, int> PngSize(const std::string& bytes) {
  // A PNG opens with an 8-byte signature holding "PNG" at bytes 1 to 3, then the header chunk's
  // length and type, which puts the width at byte 16 and the height at byte 20. Anything shorter
  // or different gives 0 by 0, so a missing picture fails the size check.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto word = [&](std::size_t at) {
    int value = 0;
    // The bytes come highest first: 0, 0, 2, 128 make 2 * 256 + 128 = 640. Without the cast, a
    // byte of 128 or more could be negative where char is signed and would spoil the bits already
    // gathered.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

TEST_F(SearchesRunTest, ACompareListsEverySearchInOrderAndDrawsEach) {
  // The wall fills column 5 from row 0 to row 5, so the shortest way passes through 5,6: six steps
  // to reach it from 0,0 and five more to 9,1, eleven in all.
  UseMap(test_map::OpenMap({{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}));
  const CommandRun run = Run({"--compare", "--json", "--estimate", "octile", "--weight", "1.5", "--png", "out.png",
                              "--layers", "0,0", "9,1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QJsonArray entries = JsonObject(run.out)["searches"].toArray();
  const std::vector<std::string> names = {"zandrel", "bfs",    "dijkstra", "astar", "greedy", "bidirectional-bfs",
                                         "bidirectional-astar"};
  ASSERT_EQ(entries.size(), static_cast<qsizetype>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QJsonObject entry = entries[static_cast<qsizetype>(i)].toObject();
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(entry["search"].toString().toStdString(), names[i]);
    EXPECT_EQ(entry.contains("estimate"),
              names[i] == "astar" || names[i] == "greedy" || names[i] == "bidirectional-astar");
    EXPECT_EQ(entry.contains("weight"), names[i] == "astar");
    // Twelve keys are common to all entries, so bfs has 12, greedy 13 with its estimate, and astar
    // 14 with its weight as well.
    EXPECT_EQ(entry.keys().size(), 12 + (entry.contains("estimate") ? 1 : 0) + (entry.contains("weight") ? 1 : 0));
    EXPECT_TRUE(entry["found"].toBool());
    // Only the searches that use no estimate are held to the fewest steps here, since octile
    // weighted by 1.5 can overestimate and lead to a longer path.
    if (names[i] == "bfs" || names[i] == "dijkstra" || names[i] == "bidirectional-bfs") {
      EXPECT_EQ(entry["steps"], entry["shortest_steps"]);
    }
    EXPECT_EQ(PngSize(FileBytes(Path("out-" + names[i] + ".png"))), (std::pair<int, int>{640, 546}));
  }
  EXPECT_EQ(entries[3].toObject()["estimate"].toString(), "octile");
  EXPECT_EQ(entries[3].toObject()["weight"].toDouble(), 1.5);
  EXPECT_FALSE(SameFile("out-bfs.png", "out-astar.png")) << "each search its own picture";
  const QJsonArray skipped = JsonObject(run.out)["skipped"].toArray();
  // A search that cannot run under the comparison's rules is listed with its reason instead of
  // being dropped silently, and it does not count among the seven entries.
  ASSERT_EQ(skipped.size(), 1) << "jump point search walks by other rules";
  EXPECT_EQ(skipped[0].toObject()["search"].toString(), "jps");
  EXPECT_EQ(skipped[0].toObject()["why"].toString(),
            "it walks only by its own rules (--moves 8 --corners no-cut --diagonal sqrt2, no --cost)");

  // Run without tuning, so the names in the table show the defaults, chebyshev and weight 1.
  const CommandRun table = Run({"--compare", "0,0", "9,1"});
  const std::vector<std::string> lines = Lines(table.out);
  // Two lines stand above the rows, then come the seven searches and a last line for the one not
  // run: ten in all.
  ASSERT_EQ(lines.size(), 2 + names.size() + 1) << table.out;
  // Around the wall in 11 steps; zandrel's path takes 13. The names stand
  // as wide as the widest, "bidirectional-astar (chebyshev)".
  const auto row = [](const std::string& name, const std::string& figures) {
    // Pads to 31 characters, so "zandrel" is followed by 24 spaces. A name longer than 31 would
    // make the unsigned subtraction wrap round, so a wider name needs a larger width here.
    return name + std::string(31 - name.size(), ' ') + figures;
  };
  EXPECT_EQ(lines[0], "fewest possible steps: 11");
  // rfind from position 0 tests for a prefix, so the name, steps and yes or no are pinned while
  // the figures after them may change.
  EXPECT_EQ(lines[2].rfind(row("zandrel", "     13        no "), 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind(row("bfs", "     11       yes "), 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind(row("dijkstra", "     11       yes "), 0), 0u) << lines[4];
  EXPECT_EQ(lines[5].rfind(row("astar (chebyshev, weight 1)", "     11       yes "), 0), 0u) << lines[5];
  // Only the name is checked, as greedy gives no promise about the length of its path.
  EXPECT_EQ(lines[6].rfind("greedy (chebyshev) ", 0), 0u) << lines[6];
  EXPECT_EQ(lines[7].rfind(row("bidirectional-bfs", "     11       yes "), 0), 0u) << lines[7];
  EXPECT_EQ(lines[8].rfind(row("bidirectional-astar (chebyshev)", "     11       yes "), 0), 0u) << lines[8];
  EXPECT_EQ(lines[9], "jps: not run, as it walks only by its own rules (--moves 8 --corners no-cut --diagonal sqrt2, "
                      "no --cost)");
}

}  // namespace
