// zandrel-path run as a user runs it: arguments in, exit code and output
// out, one row per case.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "cli/output_text.h"
#include "command_run.h"
#include "fifo_deadline.h"
#include "scratch_directory.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/map_text.h"

namespace {

// One run and all that is checked of it. The two texts are matched unevenly: a filled one may
// stand anywhere in the output, while an empty one demands that the stream stay silent, so a row
// that leaves `err` empty also fails on an unexpected warning.
struct CommandCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits and underscores, as GoogleTest asks.
  const char* name;
  std::vector<std::string> arguments;
  int exitCode;
  std::string out;  // a part of standard output; empty: nothing on standard output
  std::string err;  // a part of the one line of standard error; empty: nothing on standard error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommandCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

// Checks a finished run from the gravest outcome down: a hang, then a signal, then the exit code
// and the two outputs. The ASSERT lines leave this helper only, not the test that called it, so
// whatever the caller checks next still runs.
void ExpectRun(const CommandRun& run, int exitCode, const std::string& out, const std::string& err) {
  // Stands before the signal check because a run that outlives its time is killed with SIGKILL: it
  // would otherwise be reported as ended by signal 9, which hides the real reason.
  ASSERT_FALSE(run.timedOut) << "the command hung";
  ASSERT_EQ(run.signal, 0) << "the command was ended by signal " << run.signal << "\n" << run.err;
  // The error output is added to the message because an unexpected code, such as 64 in place of 0,
  // is mostly explained by what the command wrote there. A value of 127 can also come from the
  // child itself, when its setup or the exec failed.
  EXPECT_EQ(run.exitCode, exitCode) << run.err;
  if (out.empty()) {
    EXPECT_EQ(run.out, "");
  } else {
    // A part is enough, since some answers carry counts that the row leaves open: the row Found
    // stops right after "nodes expanded: ".
    EXPECT_NE(run.out.find(out), std::string::npos) << "standard output:\n" << run.out;
  }
  if (err.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    // Counts lines, so a message that repeats a raw line feed from an argument fails here. For the
    // destination "1,\n1" the command has to write the four characters \x0a instead, which keeps
    // the message on one line.
    EXPECT_EQ(Lines(run.err).size(), 1u) << "one line on standard error:\n" << run.err;
    EXPECT_NE(run.err.find(err), std::string::npos) << "standard error:\n" << run.err;
  }
}

// A map with the top-left tile walled in by (1, 0), (0, 1) and (1, 1), and a
// wall at (20, 20); everything else is floor.
test_map::MapValues TableMap() {
  // With the three walls of the corner and the one added below, 1200 - 4 = 1196 tiles are floor. A
  // survey from the enclosed tile 0,0 therefore makes 1195 requests, one for each other floor
  // tile, and finds none of them. Changing a wall here changes these numbers in the table.
  test_map::MapValues map = test_map::WalledInCorner();
  // The digit matters as well as the place: rows with --cost 7=5 make this tile passable, and a
  // survey from it then has 1196 destinations. With --cost 6=5 it stays a wall, and the same start
  // leaves nothing to survey.
  map[test_map::MapIndexOf({20, 20})] = 7;
  return map;
}

// Walls but for four floor tiles in a row: a survey of 12 requests, whose
// rows fit in any file's buffer.
test_map::MapValues FourFloorTiles() {
  test_map::MapValues map;
  map.fill(1);
  // Each of the four tiles is a start for the other three, so 4 * 3 = 12 requests, the count that
  // the row FewSurveyRowsOnAFullDevice expects. The tiles must stay few: with many more rows the
  // buffer would be flushed during the survey, and the error would no longer first appear at the
  // close.
  for (int column = 0; column < 4; ++column) map[test_map::MapIndexOf({column, 0})] = 0;
  return map;
}

// GoogleTest builds a new fixture object for each row, so each command starts in a folder of its
// own, and a file that one row makes cannot change the outcome of another.
class CommandTableTest : public testing::TestWithParam<CommandCase> {
 protected:
  void SetUp() override {
    // Rows without --map still expect the walls of TableMap, so they depend on this file being
    // found under this name in the command's working directory.
    m_scratch.WriteFile("map1.txt", test_map::MapText(TableMap()));
    // Three digits for a map of 40 * 30 = 1200 tiles: the source of the warning "holds 3 of 1200
    // tiles". The tile 1,1, a wall in map1.txt, lies beyond these digits and counts as floor, so
    // the path from 0,0 to it is found.
    m_scratch.WriteFile("short.txt", "000");
    m_scratch.WriteFile("four.txt", test_map::MapText(FourFloorTiles()));
    // A folder where a map file is expected, for the row MapIsADirectory. Its name has no
    // extension, so nothing but its type tells it from a file.
    std::filesystem::create_directory(std::filesystem::path(m_scratch.Path()) / "maps");
    // An ASSERT in SetUp keeps the test body from running, so a FIFO that could not be made is
    // reported here and not as a wrong answer of the command.
    ASSERT_TRUE(m_fifo.emplace(std::filesystem::path(m_scratch.Path()) / "fifo").Made());
  }
  CScratchDirectory m_scratch;
  // Optional because its path is known only once the scratch folder exists, so SetUp fills it.
  // Members are destroyed in reverse order of declaration, which ends this one before the folder
  // that holds the FIFO; keep it below m_scratch.
  std::optional<CFifoDeadline> m_fifo;
};

// Runs one row and compares the result. The checks on the run come first, and the FIFO check
// follows even when one of them has failed.
TEST_P(CommandTableTest, AnswersWithItsExitCodeAndOutput) {
  const CommandCase& c = GetParam();
  // The empty input closes standard input at once, so a command that reads it, as a batch does,
  // sees its end and cannot hang there. The scratch folder is the working directory, so the
  // relative names in the rows, such as short.txt or no/such/rows.csv, are looked up in it.
  ExpectRun(RunZandrelPath({c.arguments, "", m_scratch.Path()}), c.exitCode, c.out, c.err);
  // Opening a FIFO for reading blocks until some process opens it for writing, so a command that
  // opens first and looks at the type afterwards would stall. The right message alone would not
  // show such a wait, which is why it is asked for separately. It is checked after each row,
  // though MapIsAFifo is the one that names the FIFO.
  EXPECT_FALSE(m_fifo->ReaderWaited()) << "the command opened the FIFO and waited for a writer";
}

// Expected on standard error by the three rows that end with exit code 3, in plain text, as JSON
// and in a comparison. The answer itself goes to standard output in each of them, so a reader of
// the JSON does not meet this line there.
const char* const kNoPathText = "No more nodes on OPEN: Perhaps tilenum destination not reachable!";

// Exit codes here: 0 answered, 2 refused, 3 unreachable, 64 bad usage, 66 unreadable map, 73
// unwritable file. With 64 or 66 standard output stays empty; with 73 the answer may already be
// there, as in PictureOnAFullDevice. The pixel rows fit tiles of 16 pixels: 50 and 60 both fall in
// tile 3, which makes SameCellPixels a refusal, 100 falls in row 6, and 650 lies past the map's
// right edge at 40 * 16 = 640. A pixel just left of the map, such as -5 or -9, counts as column 0.
INSTANTIATE_TEST_SUITE_P(
    Runs, CommandTableTest,
    testing::Values(
        // Answers.
        CommandCase{"Found", {"3,3", "6,3"}, 0,
                    "path: 3,3 4,3 5,3 6,3\nsteps: 3\nshortest possible steps: 3\nnodes expanded: ", ""},
        CommandCase{"FoundAsJson", {"--json", "3,3", "6,3"}, 0,
                    R"({"found":true,"refused":null,"path":[[3,3],[4,3],[5,3],[6,3]],"steps":3,"shortest_steps":3,)",
                    ""},
        CommandCase{"StartBlocked", {"20,20", "3,3"}, 2, "path: none, refused: start-blocked\nsteps: 0\n", ""},
        CommandCase{"DestinationBlocked", {"--json", "3,3", "20,20"}, 2,
                    R"({"found":false,"refused":"destination-blocked","path":[],"steps":0,"shortest_steps":null,)", ""},
        CommandCase{"SameCellPixels", {"--pixels", "50,50", "60,60"}, 2, "refused: same-cell\n", ""},
        CommandCase{"BandBesideTheMap", {"--pixels", "50,50", "650,100"}, 2, "refused: destination-blocked", ""},
        CommandCase{"FarOutside", {"--pixels", "-2147483648,50", "100000,-7"}, 2, "refused: destination-blocked",
                    ""},
        CommandCase{"NegativePixelSnapsOntoTheMap", {"--pixels", "-5,60", "50,60"}, 0, "path: 0,3 1,3 2,3 3,3\n",
                    ""},
        CommandCase{"NegativePixelIsAPositionNotAnOption", {"--pixels", "-9,100", "50,100"}, 0,
                    "path: 0,6 1,6 2,6 3,6\n", ""},
        CommandCase{"Unreachable", {"0,0", "10,10"}, 3, "path: none, the destination cannot reach the start\n",
                    kNoPathText},
        CommandCase{"UnreachableAsJson", {"0,0", "--json", "10,10"}, 3,
                    R"({"found":false,"refused":null,"path":[],"steps":0,"shortest_steps":null,)", kNoPathText},
        CommandCase{"ShortMapIsFloorBeyond", {"--map", "short.txt", "0,0", "1,1"}, 0, "path: 0,0 1,1\n",
                    "warning: the map 'short.txt' holds 3 of 1200 tiles; the others are floor"},
        // Help and version.
        CommandCase{"Help", {"--help", "--no-such-option"}, 0, "Usage: zandrel-path [OPTION]... START DEST\n", ""},
        CommandCase{"ShortHelp", {"-h"}, 0, "Usage: zandrel-path [OPTION]... START DEST\n", ""},
        CommandCase{"Version", {"--version"}, 0, std::string("zandrel-path (Zandrel) ") + ZANDREL_VERSION + "\n", ""},
        // Bad usage.
        CommandCase{"UnknownOption", {"--fast", "1,1", "2,2"}, 64, "", "unknown option '--fast' (see zandrel-path --help)"},
        CommandCase{"ValueOnAFlag", {"--json=yes", "1,1", "2,2"}, 64, "", "option --json takes no value"},
        CommandCase{"NoPositions", {}, 64, "", "missing START and DEST"},
        CommandCase{"NoDestination", {"1,1"}, 64, "", "missing DEST"},
        CommandCase{"MalformedStart", {"3;3", "1,1"}, 64, "", "START '3;3' is not COL,ROW (two integers)"},
        CommandCase{"ControlBytesStayOnOneLine", {"3,3", "1,\n1"}, 64, "", "DEST '1,\\x0a1' is not COL,ROW"},
        CommandCase{"TileOffTheMap", {"3,3", "40,0"}, 64, "",
                    "DEST 40,0 is not a tile of the map (columns 0 to 39, rows 0 to 29)"},
        CommandCase{"PixelOutOfRange", {"--pixels", "3,3", "2147483648,0"}, 64, "", "DEST '2147483648,0' is not X,Y"},
        CommandCase{"ThirdPosition", {"3,3", "1,1", "2,2"}, 64, "", "unexpected argument '2,2'"},
        CommandCase{"MapWithoutFile", {"1,1", "2,2", "--map"}, 64, "", "option --map needs a FILE"},
        CommandCase{"MapWithAnEmptyFile", {"--map=", "1,1", "2,2"}, 64, "", "option --map needs a FILE"},
        CommandCase{"MapWithAnEmptyNextArgument", {"--map", "", "1,1", "2,2"}, 64, "", "option --map needs a FILE"},
        CommandCase{"PictureWithAnEmptyFile", {"--png=", "3,3", "6,3"}, 64, "", "option --png needs a FILE"},
        CommandCase{"LayersWithoutPicture", {"--layers", "1,1", "2,2"}, 64, "", "option --layers needs --png FILE"},
        CommandCase{"BatchWithPositions", {"--batch", "1,1", "2,2"}, 64, "", "unexpected argument '1,1'"},
        CommandCase{"BatchWithPicture", {"--batch", "--png", "a.png"}, 64, "", "cannot be used with --batch"},
        // Bad choices of search, comparisons and surveys.
        CommandCase{"UnknownSearch", {"--search", "dfs", "1,1", "2,2"}, 64, "",
                    "unknown search 'dfs' (one of zandrel, bfs, dijkstra, astar, greedy, bidirectional-bfs, "
                    "bidirectional-astar, jps)"},
        CommandCase{"AHugeValueIsCutInTheMessage", {"--search", std::string(100000, 'x'), "1,1", "2,2"}, 64, "",
                    "unknown search '" + std::string(kMostQuotedBytes, 'x') + "...' (100000 bytes) (one of"},
        CommandCase{"SearchWithoutName", {"1,1", "2,2", "--search"}, 64, "", "option --search needs a NAME"},
        CommandCase{"SearchWithAnEmptyName", {"--search=", "1,1", "2,2"}, 64, "", "option --search needs a NAME"},
        CommandCase{"UnknownEstimate", {"--search=astar", "--estimate", "zigzag", "1,1", "2,2"}, 64, "",
                    "unknown estimate 'zigzag' (one of chebyshev, octile, euclidean, manhattan, squared)"},
        CommandCase{"EstimateForZandrel", {"--estimate", "octile", "1,1", "2,2"}, 64, "",
                    "option --estimate applies to astar, greedy and bidirectional-astar, not to zandrel"},
        CommandCase{"EstimateForBreadthFirst", {"--search", "bfs", "--estimate", "octile", "1,1", "2,2"}, 64, "",
                    "option --estimate applies to astar, greedy and bidirectional-astar, not to bfs"},
        CommandCase{"NegativeWeight", {"--search", "astar", "--weight", "-1", "1,1", "2,2"}, 64, "",
                    "weight '-1' is not a number from 0 to 1000"},
        CommandCase{"WeightThatIsNoNumber", {"--search", "astar", "--weight=nan", "1,1", "2,2"}, 64, "",
                    "weight 'nan' is not a number from 0 to 1000"},
        CommandCase{"WeightWhoseProductsOverflow", {"--search", "astar", "--weight", "1e308", "1,1", "2,2"}, 64, "",
                    "weight '1e308' is above 1000, the largest weight"},
        CommandCase{"WeightThatUnderflows", {"--search", "astar", "--weight=1e-400", "1,1", "2,2"}, 64, "",
                    "weight '1e-400' underflows: it is nearer 0 than any number held, so write 0"},
        CommandCase{"WeightForGreedy", {"--search", "greedy", "--weight", "2", "1,1", "2,2"}, 64, "",
                    "option --weight applies to astar only, not to greedy"},
        // Bad rules, and rules for searches that keep their own.
        CommandCase{"UnknownMoves", {"--search", "bfs", "--moves", "6", "1,1", "2,2"}, 64, "", "--moves '6' is not 4 or 8"},
        CommandCase{"MovesWithoutValue", {"--search", "bfs", "1,1", "2,2", "--moves"}, 64, "",
                    "option --moves needs 4 or 8"},
        CommandCase{"UnknownCorners", {"--search", "bfs", "--corners=round", "1,1", "2,2"}, 64, "",
                    "--corners 'round' is not cut, no-squeeze or no-cut"},
        CommandCase{"UnknownDiagonal", {"--search", "bfs", "--diagonal", "1.41", "1,1", "2,2"}, 64, "",
                    "--diagonal '1.41' is not 1 or sqrt2"},
        CommandCase{"CornersForFourMoves", {"--search", "bfs", "--moves", "4", "--corners", "no-cut", "1,1", "2,2"}, 64,
                    "", "option --corners applies to eight moves, not to --moves 4"},
        CommandCase{"DiagonalForFourMoves", {"--search", "bfs", "--diagonal=sqrt2", "--moves=4", "1,1", "2,2"}, 64, "",
                    "option --diagonal applies to eight moves, not to --moves 4"},
        CommandCase{"CostOfFloor", {"--search", "astar", "--cost", "0=3", "1,1", "2,2"}, 64, "",
                    "--cost '0=3': digit 0 is floor, whose steps always cost 1"},
        CommandCase{"CostZero", {"--search", "astar", "--cost", "7=0", "1,1", "2,2"}, 64, "",
                    "--cost '7=0': the cost '0' of digit 7 is not a whole number from 1 to 1000"},
        CommandCase{"CostNegative", {"--search", "astar", "--cost=7=-2", "1,1", "2,2"}, 64, "",
                    "the cost '-2' of digit 7 is not a whole number from 1 to 1000"},
        CommandCase{"CostNotANumber", {"--search", "astar", "--cost", "7=high", "1,1", "2,2"}, 64, "",
                    "the cost 'high' of digit 7 is not a whole number from 1 to 1000"},
        CommandCase{"CostAboveTheMost", {"--search", "astar", "--cost", "7=1001", "1,1", "2,2"}, 64, "",
                    "the cost '1001' of digit 7 is not a whole number from 1 to 1000"},
        CommandCase{"CostWithoutDigit", {"--search", "astar", "--cost", "12=3", "1,1", "2,2"}, 64, "",
                    "--cost '12=3': '12=3' is not D=N (a digit D, a cost N)"},
        CommandCase{"CostWithAnEmptyEntry", {"--search", "astar", "--cost", "7=2,", "1,1", "2,2"}, 64, "",
                    "'' is not D=N (a digit D, a cost N)"},
        CommandCase{"CostTwice", {"--search", "astar", "--cost", "7=2,7=3", "1,1", "2,2"}, 64, "",
                    "--cost '7=2,7=3': digit 7 is given twice"},
        CommandCase{"RulesForZandrel", {"--moves", "4", "1,1", "2,2"}, 64, "",
                    "the rules options apply to the textbook searches: zandrel's rules are its own and fixed"},
        CommandCase{"CostForZandrelInABatch", {"--batch", "--cost", "7=2"}, 64, "",
                    "the rules options apply to the textbook searches"},
        CommandCase{"RulesForZandrelInASurvey", {"--survey", "--search", "zandrel", "--diagonal", "sqrt2"}, 64, "",
                    "the rules options apply to the textbook searches"},
        CommandCase{"JumpPointsUnderOtherCorners", {"--search", "jps", "--corners", "cut", "1,1", "2,2"}, 64, "",
                    "jps walks only by the rules it was built for"},
        CommandCase{"JumpPointsWithTileCosts", {"--search", "jps", "--cost", "7=2", "1,1", "2,2"}, 64, "",
                    "(--corners no-cut --diagonal sqrt2, no --cost)"},
        CommandCase{"JumpPointsWithFourMoves", {"--search=jps", "--moves=4", "--survey"}, 64, "",
                    "jps walks only by the rules it was built for"},
        CommandCase{"CompareWithOneSearch", {"--compare", "--search", "bfs", "1,1", "2,2"}, 64, "",
                    "option --compare sets searches beside each other: name two or more with --search"},
        CommandCase{"CompareWithBatch", {"--compare", "--batch"}, 64, "",
                    "option --compare answers one request; it cannot be used with --batch"},
        CommandCase{"CompareWithAValue", {"--compare=all", "1,1", "2,2"}, 64, "", "option --compare takes no value"},
        CommandCase{"SurveyWithPositions", {"--survey", "1,1", "2,2"}, 64, "",
                    "--survey takes no START DEST (use --from COL,ROW for one start); unexpected argument '1,1'"},
        CommandCase{"SurveyWithBatch", {"--survey", "--batch"}, 64, "", "option --survey cannot be used with --batch"},
        CommandCase{"SurveyWithCompare", {"--survey", "--compare"}, 64, "",
                    "option --survey cannot be used with --compare"},
        CommandCase{"SurveyWithLayers", {"--survey", "--png", "a.png", "--layers"}, 64, "",
                    "option --layers draws one request; it cannot be used with --survey"},
        CommandCase{"SurveyWithPixels", {"--survey", "--pixels"}, 64, "",
                    "option --survey works on tiles; it cannot be used with --pixels"},
        CommandCase{"FromWithoutSurvey", {"--from", "1,1", "1,1", "2,2"}, 64, "", "option --from needs --survey"},
        CommandCase{"FromOffTheMap", {"--survey", "--from", "40,0"}, 64, "",
                    "--from 40,0 is not a tile of the map (columns 0 to 39, rows 0 to 29)"},
        CommandCase{"FromMalformed", {"--survey", "--from=3"}, 64, "", "--from '3' is not COL,ROW (two integers)"},
        CommandCase{"CsvWithoutSurvey", {"--csv", "a.csv", "1,1", "2,2"}, 64, "", "option --csv needs --survey"},
        CommandCase{"CsvWithoutFile", {"--survey", "--csv"}, 64, "", "option --csv needs a FILE"},
        CommandCase{"JobsZero", {"--survey", "--jobs", "0"}, 64, "", "--jobs '0' is not a whole number from 1 to 1024"},
        CommandCase{"JobsTooMany", {"--survey", "--jobs=1025"}, 64, "", "--jobs '1025' is not a whole number from 1 to"},
        CommandCase{"JobsNotANumber", {"--survey", "--jobs", "-2"}, 64, "", "--jobs '-2' is not a whole number"},
        CommandCase{"JobsWithoutSurvey", {"--jobs", "2", "1,1", "2,2"}, 64, "",
                    "option --jobs needs --survey or --batch"},
        CommandCase{"BatchJobsZero", {"--batch", "--jobs=0"}, 64, "", "--jobs '0' is not a whole number from 1 to 1024"},
        CommandCase{"BatchJobsTooMany", {"--batch", "--jobs", "1025"}, 64, "", "--jobs '1025' is not a whole number"},
        CommandCase{"BatchJobsEmpty", {"--batch", "--jobs="}, 64, "", "option --jobs needs a number N"},
        CommandCase{"BatchJobsNotANumber", {"--jobs", "two", "--batch"}, 64, "", "--jobs 'two' is not a whole number"},
        CommandCase{"CompareOneSearchTwice", {"--compare", "--search", "bfs", "--search=bfs", "1,1", "2,2"}, 64, "",
                    "search bfs is named twice"},
        CommandCase{"TwoSearchesWithoutCompare", {"--search", "bfs", "--search", "astar", "1,1", "2,2"}, 64, "",
                    "option --search names the one search that answers; to set several beside each other, add "
                    "--compare"},
        CommandCase{"EstimateForNoneCompared", {"--compare", "--search", "zandrel", "--search", "bfs", "--estimate",
                                                 "octile", "1,1", "2,2"},
                    64, "", "option --estimate applies to astar, greedy and bidirectional-astar, not to zandrel, bfs"},
        // Bad animations and steps.
        CommandCase{"AnimateWithoutFile", {"1,1", "2,2", "--animate"}, 64, "", "option --animate needs a FILE"},
        CommandCase{"AnimateWithBatch", {"--batch", "--animate", "a.gif"}, 64, "",
                    "option --animate replays one request; it cannot be used with --batch"},
        CommandCase{"AnimateWithSurvey", {"--survey", "--animate", "a.gif"}, 64, "",
                    "option --animate replays one request; it cannot be used with --survey"},
        CommandCase{"EveryZero", {"--animate", "a.gif", "--every", "0", "1,1", "2,2"}, 64, "",
                    "--every '0' is not a whole number from 1 to 1000000"},
        CommandCase{"FramesPerSecondNegative", {"--animate", "a.gif", "--fps=-5", "1,1", "2,2"}, 64, "",
                    "--fps '-5' is not a number of frames a second from 0.1 to 50"},
        CommandCase{"FramesPerSecondNoNumber", {"--animate", "a.gif", "--fps", "fast", "1,1", "2,2"}, 64, "",
                    "--fps 'fast' is not a number of frames a second from 0.1 to 50"},
        CommandCase{"FramesPerSecondZero", {"--animate", "a.gif", "--fps", "0", "1,1", "2,2"}, 64, "",
                    "--fps '0' is not a number"},
        CommandCase{"FramesPerSecondTooMany", {"--animate", "a.gif", "--fps", "60", "1,1", "2,2"}, 64, "",
                    "--fps '60' is not a number"},
        CommandCase{"HoldNegative", {"--animate", "a.gif", "--hold", "-1", "1,1", "2,2"}, 64, "",
                    "--hold '-1' is not a number of seconds from 0 to 655.35"},
        CommandCase{"PaceWithoutAnimation", {"--fps", "10", "1,1", "2,2"}, 64, "", "option --fps needs --animate FILE"},
        CommandCase{"LoopWithoutAnimation", {"--no-loop", "1,1", "2,2"}, 64, "",
                    "option --no-loop needs --animate FILE"},
        CommandCase{"LoopWithAValue", {"--animate", "a.gif", "--loop=3", "1,1", "2,2"}, 64, "",
                    "option --loop takes no value"},
        CommandCase{"StepWithoutPicture", {"--step", "3", "1,1", "2,2"}, 64, "", "option --step needs --png FILE"},
        CommandCase{"StepNoNumber", {"--png", "a.png", "--step", "-1", "1,1", "2,2"}, 64, "",
                    "--step '-1' is not a whole number of expansions from 0 to 2147483647"},
        CommandCase{"StepWithSurvey", {"--survey", "--png", "a.png", "--step", "3"}, 64, "",
                    "option --step draws one request; it cannot be used with --survey"},
        // Comparisons and surveys that run.
        CommandCase{"Compare", {"--compare", "3,3", "6,3"}, 0,
                    "fewest possible steps: 3\nsearch                           steps  shortest", ""},
        CommandCase{"CompareUnreachable", {"--compare", "0,0", "10,10"}, 3,
                    "no path: the destination cannot reach the start\n", kNoPathText},
        CommandCase{"CompareRefused", {"--compare", "--json", "20,20", "3,3"}, 2,
                    R"({"searches":[{"search":"zandrel","found":false,"refused":"start-blocked",)", ""},
        CommandCase{"SurveyFromOneStart", {"--survey", "--from", "0,0", "--jobs", "2"}, 0,
                    "search: zandrel\nrequests: 1195\nfound: 0\nunreachable: 1195\n", ""},
        CommandCase{"SurveyFromAWall", {"--survey", "--from", "20,20", "--json"}, 2, R"({"requests":0,)",
                    "the start 20,20 is not a floor tile: there is nothing to survey"},
        CommandCase{"SurveyRowsInAMissingFolder", {"--survey", "--csv", "no/such/rows.csv"}, 73, "",
                    "cannot write the rows 'no/such/rows.csv': No such file or directory"},
        CommandCase{"SurveyRowsOnAFullDevice", {"--survey", "--from", "3,3", "--csv", "/dev/full"}, 73, "requests: 1195",
                    "cannot write the rows '/dev/full': No space left on device"},
        // Every write of so few rows goes into the file's buffer: only the
        // close finds that they were lost.
        CommandCase{"FewSurveyRowsOnAFullDevice", {"--survey", "--map", "four.txt", "--csv", "/dev/full"}, 73,
                    "requests: 12\n", "cannot write the rows '/dev/full': No space left on device"},
        // Rules that run: jump point search under its own rules when none
        // are given, a tile made passable to start on, and zandrel beside
        // the textbook searches, refusing it.
        CommandCase{"JumpPointsUnderTheirOwnRules", {"--search", "jps", "3,3", "6,3"}, 0,
                    "path: 3,3 4,3 5,3 6,3\nsteps: 3\nshortest possible steps: 3\ncost: 3\nleast possible cost: 3\n",
                    ""},
        CommandCase{"StartOnATileMadePassable", {"--search", "dijkstra", "--cost", "7=5", "--json", "20,20", "22,20"}, 0,
                    R"({"found":true,"refused":null,"path":[[20,20],)", ""},
        CommandCase{"DestinationOnATileMadePassable", {"--search", "dijkstra", "--cost", "7=5", "--json", "22,20",
                    "20,20"}, 0, R"("steps":2,"shortest_steps":2,"cost":6,"least_cost":6,)", ""},
        CommandCase{"ZandrelRefusesATileMadePassable", {"--compare", "--cost", "7=5", "20,20", "22,20"}, 0,
                    "rules: cost 7=5\nleast possible cost: 2\n", ""},
        CommandCase{"SurveyFromATileMadePassable", {"--survey", "--search", "bfs", "--from", "20,20", "--cost", "7=5",
                    "--json"}, 0, R"({"rules":"cost 7=5","requests":1196,)", ""},
        CommandCase{"SurveyFromAWallLeftBlocked", {"--survey", "--search", "bfs", "--from", "20,20", "--cost", "6=5"}, 2,
                    "search: bfs\nrules: cost 6=5\nrequests: 0\n", "the start 20,20 is not a tile these rules make passable: there is nothing to survey"},
        // Files.
        CommandCase{"MapIsADirectory", {"--map", "maps", "1,1", "2,2"}, 66, "",
                    "cannot read the map 'maps': not a regular file"},
        CommandCase{"MapIsAFifo", {"--map=fifo", "1,1", "2,2"}, 66, "", "cannot read the map 'fifo': not a regular file"},
        CommandCase{"MapIsMissing", {"--map", "none.txt", "1,1", "2,2"}, 66, "",
                    "cannot read the map 'none.txt': No such file or directory"},
        CommandCase{"PictureInAMissingFolder", {"--png", "no/such/folder/a.png", "3,3", "6,3"}, 73,
                    "path: 3,3 4,3 5,3 6,3\n",
                    "cannot write the picture 'no/such/folder/a.png': No such file or directory"},
        CommandCase{"PictureOnAFullDevice", {"--png", "/dev/full", "3,3", "6,3"}, 73, "path: 3,3 4,3 5,3 6,3\n",
                    "cannot write the picture '/dev/full': No space left on device"}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// Root reads any file through its capabilities, whatever the file's mode:
// the command runs without them, so that the mode holds for it as it holds
// for any user, wherever the checkout and the scratch folder are.
TEST(CommandFiles, AnUnreadableMapIsRefusedWithTheSystemsReason) {
  // Comes before any setup, since GTEST_SKIP returns from the test. Run regardless, the child
  // could not drop the capabilities and would leave with 127, a failure that says nothing about
  // the map.
  if (!CanRunWithoutFileOverride())
    GTEST_SKIP() << "running as root without the capability to drop capabilities (CAP_SETPCAP), so "
                    "no file can be made unreadable to the command";
  CScratchDirectory folder;
  // A complete, valid map, so that its mode is the one thing that can keep the command from
  // reading it.
  folder.WriteFile("map1.txt", test_map::MapText(test_map::OpenMap()));
  // Clears every permission bit, the owner's too, because the command runs as the user who owns
  // the file. The relative name is resolved against the test's own working directory, so this line
  // relies on that being the scratch folder.
  std::filesystem::permissions("map1.txt", std::filesystem::perms::none);
  CommandCall call{{"--map", "map1.txt", "1,1", "2,2"}, "", folder.Path()};
  call.withoutFileOverride = true;
  // Code 66 with empty standard output: the run must end at the map, before any answer is printed.
  // The reason is the system's text for EACCES, which tells this case from a missing file or a
  // folder, both of which also give 66.
  ExpectRun(RunZandrelPath(call), 66, "", "cannot read the map 'map1.txt': Permission denied");
}

// A picture is written whole or not at all, as an animation is; a pipe
// (standard output here) takes it directly.
TEST(CommandFiles, APictureIsWrittenWholeOrNotAtAll) {
  // Two runs share this folder. The first fails midway through writing and must leave the folder
  // as it was; the second sends the picture to a pipe and leaves a.png alone.
  CScratchDirectory folder;
  folder.WriteFile("map1.txt", test_map::MapText(TableMap()));
  // Stands in for a picture from an earlier run. It is not a valid PNG, and need not be: its exact
  // text is compared afterwards.
  folder.WriteFile("a.png", "the old picture");
  // A set, because directory_iterator gives the entries in no fixed order, and the comparison
  // below should depend on the names alone.
  const std::set<std::string> before = {"a.png", "map1.txt"};
  // A full disk, as a limit on the size of the files the command writes.
  CommandCall full{{"--png", "a.png", "--layers", "3,3", "6,3"}, "", folder.Path()};
  // The picture must be larger than these 2000 bytes for the write to fail; should it ever shrink
  // below them, the run would succeed and the next check would fail. The limit concerns regular
  // files, so the path still arrives through the pipe on standard output.
  full.fileSizeLimit = 2000;
  // "File too large" is the text of EFBIG. It can be reported because the child ignores SIGXFSZ;
  // otherwise that signal would end the command, and the check on `run.signal` would fail instead.
  ExpectRun(RunZandrelPath(full), 73, "path: 3,3 4,3 5,3 6,3\n", "cannot write the picture 'a.png': File too large");
  std::set<std::string> after;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    after.insert(entry.path().filename().string());
  }
  // A partial picture under another name would show up as an additional entry, and a deleted a.png
  // as a missing one. Equal names do not prove equal content, so the old file is read as well.
  EXPECT_EQ(after, before) << "a temporary file left behind";
  std::ifstream old("a.png", std::ios::binary);
  // istreambuf_iterator keeps blanks and line feeds, so the comparison is exact. If the file could
  // not be opened, the string would be empty and the check would fail too.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "the old picture");

  // Without a size limit this time. /dev/stdout leads to the pipe that RunZandrelPath reads, which
  // cannot be swapped for a finished file as a name in a folder can.
  const CommandRun piped = RunZandrelPath({{"--png", "/dev/stdout", "3,3", "6,3"}, "", folder.Path()});
  EXPECT_EQ(piped.exitCode, 0) << piped.err;
  // These are the eight bytes that open every PNG file. None of them is zero, so the search
  // through a C string compares all eight. They are looked for anywhere in the output, because the
  // picture shares the pipe with whatever else the command prints.
  EXPECT_NE(piped.out.find("\x89PNG\r\n\x1a\n"), std::string::npos) << "no picture on standard output";
}

// Output that cannot be written is an error of its own, in each way of
// answering, however small the output.
TEST(CommandFiles, OutputThatCannotBeWrittenEndsWithTheIoError) {
  // Unlike CommandCase this carries input for the batch rows and no expected output, since the
  // outcome is the same for all of them.
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
  };
  // Each output is a few lines at most. A buffered stream takes so little without complaint, so
  // the loss shows when the buffer is flushed; a command that did not check that last flush would
  // end as if it had succeeded. The second batch adds a line that is no request, so an error
  // answer takes the same way out.
  const Case cases[] = {
      {"OneRequest", {"3,3", "6,3"}, ""},
      {"OneRequestAsJson", {"--json", "3,3", "6,3"}, ""},
      {"Batch", {"--batch"}, "3 3 6 3\n"},
      {"BatchAsJsonWithAnError", {"--batch", "--json"}, "3 3 6 3\nx\n"},
  };
  // One folder serves all the cases: the runs read the map and send their output to a device, so
  // none of them leaves a file for the next.
  CScratchDirectory folder;
  folder.WriteFile("map1.txt", test_map::MapText(TableMap()));
  for (const Case& c : cases) {
    // Adds the name to each failure in this round of the loop. The checks are the same for all
    // cases, so without it a message would not tell which one failed.
    SCOPED_TRACE(c.name);
    CommandCall call{c.arguments, c.input, folder.Path()};
    // Writing to this device fails with ENOSPC, the "No space left on device" expected below. It
    // exists already, as `outputFile` requires. Nothing reaches the pipe then, so `run.out` stays
    // empty and is not checked.
    call.outputFile = "/dev/full";
    const CommandRun run = RunZandrelPath(call);
    // This ASSERT stands in the test itself, so a hang ends the whole test, and the cases after it
    // are not run.
    ASSERT_FALSE(run.timedOut) << "the command hung";
    // Code 74 is for standard output. A named file that cannot be written, be it a picture or
    // survey rows, gives 73, so a caller can tell the two apart.
    EXPECT_EQ(run.exitCode, 74) << run.err;
    // Searched for rather than compared whole, so other lines on standard error are allowed here,
    // while ExpectRun insists on a single one. The line feed at the end of the text makes sure
    // that nothing follows the reason on its line.
    EXPECT_NE(run.err.find("zandrel-path: cannot write the output: No space left on device\n"), std::string::npos)
        << run.err;
  }
}

}  // namespace
