// zandrel-path run as a user runs it: arguments in, exit code and output
// out, one row per case.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "command_run.h"
#include "fifo_deadline.h"
#include "scratch_directory.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/map_text.h"

namespace {

struct CommandCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitCode;
  std::string out;  // a part of standard output
  std::string err;  // a part of the one line of standard error; empty: nothing on standard error
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

void ExpectRun(const CommandRun& run, int exitCode, const std::string& out, const std::string& err) {
  ASSERT_FALSE(run.timedOut) << "the command hung";
  ASSERT_EQ(run.signal, 0) << "the command was ended by signal " << run.signal << "\n" << run.err;
  EXPECT_EQ(run.exitCode, exitCode) << run.err;
  EXPECT_NE(run.out.find(out), std::string::npos) << "standard output:\n" << run.out;
  if (err.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_EQ(Lines(run.err).size(), 1u) << "one line on standard error:\n" << run.err;
    EXPECT_NE(run.err.find(err), std::string::npos) << "standard error:\n" << run.err;
  }
}

// A map with the top-left tile walled in by (1, 0), (0, 1) and (1, 1), and a
// wall at (20, 20); everything else is floor.
test_map::MapValues TableMap() {
  test_map::MapValues map = test_map::WalledInCorner();
  map[test_map::IndexOf({20, 20})] = 7;
  return map;
}

class CommandTableTest : public testing::TestWithParam<CommandCase> {
 protected:
  void SetUp() override {
    m_scratch.WriteFile("map1.txt", test_map::MapText(TableMap()));
    m_scratch.WriteFile("short.txt", "000");
    std::filesystem::create_directory(std::filesystem::path(m_scratch.Path()) / "maps");
    ASSERT_TRUE(m_fifo.emplace(std::filesystem::path(m_scratch.Path()) / "fifo").Made());
  }
  CScratchDirectory m_scratch;
  std::optional<CFifoDeadline> m_fifo;
};

TEST_P(CommandTableTest, AnswersWithItsExitCodeAndOutput) {
  const CommandCase& c = GetParam();
  ExpectRun(RunZandrelPath({c.arguments, "", m_scratch.Path()}), c.exitCode, c.out, c.err);
  EXPECT_FALSE(m_fifo->ReaderWaited()) << "the command opened the FIFO and waited for a writer";
}

const char* const kNoPathText = "No more nodes on OPEN: Perhaps tilenum destination not reachable!";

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
        // Files.
        CommandCase{"MapIsADirectory", {"--map", "maps", "1,1", "2,2"}, 66, "",
                    "cannot read the map 'maps': not a regular file"},
        CommandCase{"MapIsAFifo", {"--map=fifo", "1,1", "2,2"}, 66, "", "cannot read the map 'fifo': not a regular file"},
        CommandCase{"MapIsMissing", {"--map", "none.txt", "1,1", "2,2"}, 66, "",
                    "cannot read the map 'none.txt': No such file or directory"},
        CommandCase{"PictureInAMissingFolder", {"--png", "no/such/folder/a.png", "3,3", "6,3"}, 73,
                    "path: 3,3 4,3 5,3 6,3\n",
                    "cannot write the picture 'no/such/folder/a.png': No such file or directory"},
        CommandCase{"PictureOnAFullDevice", {"--png", "/dev/full", "3,3", "6,3"}, 73, "",
                    "cannot write the picture '/dev/full': No space left on device"}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// Root reads any file through its capabilities, whatever the file's mode:
// the command runs without them, so that the mode holds for it as it holds
// for any user, wherever the checkout and the scratch folder are.
TEST(CommandFiles, AnUnreadableMapIsRefusedWithTheSystemsReason) {
  if (!CanRunWithoutFileOverride())
    GTEST_SKIP() << "running as root without the capability to drop capabilities (CAP_SETPCAP), so "
                    "no file can be made unreadable to the command";
  CScratchDirectory folder;
  folder.WriteFile("map1.txt", test_map::MapText(test_map::OpenMap()));
  std::filesystem::permissions("map1.txt", std::filesystem::perms::none);
  CommandCall call{{"--map", "map1.txt", "1,1", "2,2"}, "", folder.Path()};
  call.withoutFileOverride = true;
  ExpectRun(RunZandrelPath(call), 66, "", "cannot read the map 'map1.txt': Permission denied");
}

// Output that cannot be written is an error of its own, in each way of
// answering, however small the output.
TEST(CommandFiles, OutputThatCannotBeWrittenEndsWithTheIoError) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
  };
  const Case cases[] = {
      {"OneRequest", {"3,3", "6,3"}, ""},
      {"OneRequestAsJson", {"--json", "3,3", "6,3"}, ""},
      {"Batch", {"--batch"}, "3 3 6 3\n"},
      {"BatchAsJsonWithAnError", {"--batch", "--json"}, "3 3 6 3\nx\n"},
  };
  CScratchDirectory folder;
  folder.WriteFile("map1.txt", test_map::MapText(TableMap()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandCall call{c.arguments, c.input, folder.Path()};
    call.outputFile = "/dev/full";
    const CommandRun run = RunZandrelPath(call);
    ASSERT_FALSE(run.timedOut) << "the command hung";
    EXPECT_EQ(run.exitCode, 74) << run.err;
    EXPECT_NE(run.err.find("zandrel-path: cannot write the output: No space left on device\n"), std::string::npos)
        << run.err;
  }
}

}  // namespace
