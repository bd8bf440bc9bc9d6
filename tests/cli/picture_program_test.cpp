// zandrel-path and its picture program: a run that draws nothing never
// loads Qt's GUI library, a run that draws becomes the picture program and
// answers as the command always has, and without the picture program a
// run that asks for a picture says so before it reads or writes anything.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "command_run.h"
#include "scratch_directory.h"
#include "tests/support/maps/map_text.h"
#include "tests/support/maps/test_map.h"

namespace {

// The dynamic loader names every library it loads on standard error.
const std::string kLoaderTrace = "LD_DEBUG=files";
const std::string kQtGuiLibrary = "file=libQt6Gui.so";

std::string WithoutLoaderTrace(const std::string& err) {
  std::string kept;
  for (const std::string& line : Lines(err)) {
    // The loader's lines start with the process number and a colon.
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || line.find_first_not_of(" 0123456789") != colon) kept += line + "\n";
  }
  return kept;
}

// An answer with its times taken out, which differ from run to run: after
// their keys, and at the end of a comparison's rows.
std::string WithoutTimes(const std::string& out) {
  static const std::regex key(R"(((micro)?seconds\"?[:=] ?)[0-9.]+)");
  static const std::regex column(R"( +[0-9]+\.[0-9]$)");
  std::string kept;
  for (const std::string& line : Lines(out)) {
    kept += std::regex_replace(std::regex_replace(line, key, "$1"), column, "") + "\n";
  }
  return kept;
}

TEST(PictureProgram, OnlyARunThatDrawsLoadsQtsGuiLibrary) {
  CScratchDirectory folder;
  folder.WriteFile("map1.txt", test_map::MapText(test_map::OpenMap()));
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    bool draws;
    const char* file;  // what a run that draws writes
  };
  const Case cases[] = {
      {"a request as text", {"1,1", "5,3"}, "", false, nullptr},
      {"a request as JSON", {"--json", "1,1", "5,3"}, "", false, nullptr},
      {"a comparison", {"--compare", "1,1", "5,3"}, "", false, nullptr},
      {"a batch", {"--batch", "--jobs", "2"}, "1 1 5 3\n2 2 9 9\n", false, nullptr},
      {"a survey", {"--survey", "--from", "1,1", "--csv", "rows.csv"}, "", false, nullptr},
      {"the help", {"--help"}, "", false, nullptr},
      {"a picture", {"--png", "a.png", "--layers", "1,1", "5,3"}, "", true, "a.png"},
      {"a step's picture", {"--png", "s.png", "--step", "2", "1,1", "5,3"}, "", true, "s.png"},
      {"an animation", {"--animate", "a.gif", "1,1", "5,3"}, "", true, "a.gif"},
      {"the comparison's pictures", {"--compare", "--search", "bfs", "--search", "zandrel", "--png", "c.png", "1,1",
                                     "5,3"}, "", true, "c-bfs.png"},
      {"a survey's heat map", {"--survey", "--from", "1,1", "--png", "h.png"}, "", true, "h.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandCall call{c.arguments, c.input, folder.Path()};
    call.environment = {kLoaderTrace};
    const CommandRun run = RunZandrelPath(call);
    ASSERT_EQ(run.exitCode, 0) << WithoutLoaderTrace(run.err);
    EXPECT_NE(run.err.find("file=libstdc++"), std::string::npos) << "no trace of the loader to look at";
    EXPECT_EQ(run.err.find(kQtGuiLibrary) != std::string::npos, c.draws);
    if (c.file != nullptr) {
      EXPECT_GT(std::filesystem::file_size(std::filesystem::path(folder.Path()) / c.file), 0u);
    }
    // And the answer is the picture program's own, run on its own.
    CommandCall direct{c.arguments, c.input, folder.Path()};
    direct.program = PictureProgram();
    const CommandRun whole = RunZandrelPath(direct);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_EQ(WithoutTimes(whole.out), WithoutTimes(run.out));
  }
}

TEST(PictureProgram, WithoutItAPictureIsRefusedBeforeAnythingIsDone) {
  CScratchDirectory folder;
  folder.WriteFile("map1.txt", test_map::MapText(test_map::OpenMap()));
  // The command alone, in a folder without the picture program.
  const std::filesystem::path alone = std::filesystem::path(folder.Path()) / "zandrel-path";
  std::filesystem::copy_file(ZandrelPathProgram(), alone);
  CommandCall picture{{"--png", "a.png", "1,1", "5,3"}, "", folder.Path()};
  picture.program = alone.string();
  const CommandRun refused = RunZandrelPath(picture);
  EXPECT_EQ(refused.exitCode, 73);
  EXPECT_EQ(refused.out, "") << "answered before the picture could be drawn";
  // Where it is looked for: as far from the command as the built one is.
  const std::filesystem::path built = ZandrelPathProgram();
  const std::filesystem::path beside = std::filesystem::path(PictureProgram()).lexically_relative(built.parent_path());
  const std::string expected = (alone.parent_path() / beside).lexically_normal().string();
  EXPECT_EQ(refused.err, "zandrel-path: cannot draw pictures without the picture program, '" + expected +
                             "': No such file or directory\n");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()) / "a.png"));
  // Everything else it answers alone.
  CommandCall text{{"1,1", "5,3"}, "", folder.Path()};
  text.program = alone.string();
  const CommandRun answered = RunZandrelPath(text);
  EXPECT_EQ(answered.exitCode, 0) << answered.err;
  EXPECT_EQ(Lines(answered.out).front(), "path: 1,1 2,1 3,1 4,2 5,3");
}

}  // namespace
