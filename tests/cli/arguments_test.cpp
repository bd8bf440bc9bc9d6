// What the argument reader makes of argument lists that the command table
// does not run: the forms of options, the order of reading, the defaults.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cli/options.h"
#include "map/map_file.h"

namespace {

// Takes the vector by value so that a test can pass a braced list. The vector is gone on return,
// but the literals its views point to last as long as the program.
ArgumentsRead Read(std::vector<std::string_view> arguments) { return ReadArguments(arguments); }

TEST(Arguments, DefaultsAreTilesTextAndTheWindowProgramsMap) {
  const ArgumentsRead read = Read({"0,0", "39,29"});
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.options.action, CommandOptions::Action::kRun);
  EXPECT_EQ(read.options.mapPath, kMapFileName);
  EXPECT_EQ(read.options.unit, PositionUnit::kTiles);
  EXPECT_FALSE(read.options.json || read.options.batch || read.options.layers || read.options.pngPath);
  // Tiles are 16 pixels wide and high, so a tile's centre is 16 * n + 8: column 39 gives 632 and
  // row 29 gives 472.
  EXPECT_EQ(read.options.request, (PixelRequest{8, 8, 632, 472})) << "tiles are taken at their centres";
}

TEST(Arguments, OptionsComeAnywhereInEitherForm) {
  // --pixels follows the first position and still governs it: read as a tile, -7 would have become
  // 16 * -7 + 8 = -104. The unit therefore has to be applied once the whole list is known.
  const ArgumentsRead read = Read({"--png=a.png", "-7,3", "--map", "m.txt", "--pixels", "--layers", "1,2", "--json"});
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.options.mapPath, "m.txt");
  EXPECT_EQ(read.options.pngPath, "a.png");
  EXPECT_TRUE(read.options.layers && read.options.json);
  EXPECT_EQ(read.options.request, (PixelRequest{-7, 3, 1, 2})) << "pixels unchanged, a minus and a digit is no option";
}

TEST(Arguments, TheSearchIsZandrelAndOneRequestUnlessAsked) {
  const ArgumentsRead read = Read({"0,0", "39,29"});
  EXPECT_EQ(read.options.search, SearchChoice{});
  // The line above only compares with a default-made choice; this one pins down which search that
  // default is.
  EXPECT_EQ(read.options.search.kind, SearchKind::kZandrel);
  EXPECT_FALSE(read.options.compare || read.options.survey || read.options.from || read.options.csvPath ||
               read.options.jobs);
}

TEST(Arguments, TheSearchOptionsComeInEitherForm) {
  const ArgumentsRead read = Read({"--search=astar", "1,1", "--estimate", "octile", "--weight=2.5", "2,2"});
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.options.search, (SearchChoice{SearchKind::kAStar, EstimateKind::kOctile, 2.5}));
  // Tile 1 has its centre at 24 and tile 2 at 40, so the options between the two positions have
  // not disturbed them.
  EXPECT_EQ(read.options.request, (PixelRequest{24, 24, 40, 40}));
  const ArgumentsRead greedy = Read({"--estimate=squared", "--search", "greedy", "1,1", "2,2"});
  ASSERT_EQ(greedy.error, "");
  // No --weight was given, so the weight stays at its default of 1.
  EXPECT_EQ(greedy.options.search, (SearchChoice{SearchKind::kGreedy, EstimateKind::kSquared, 1.0}));
  const ArgumentsRead compare = Read({"--compare", "--weight", "0", "--estimate", "manhattan", "1,1", "2,2"});
  ASSERT_EQ(compare.error, "");
  EXPECT_TRUE(compare.options.compare);
  // Without --search the kind stays kZandrel, yet the estimate and weight are kept although they
  // were given for other searches.
  EXPECT_EQ(compare.options.search, (SearchChoice{SearchKind::kZandrel, EstimateKind::kManhattan, 0.0}))
      << "the estimate and weight for the searches of the comparison that take them";
}

TEST(Arguments, AnAnimationIsPacedAsAskedOrByTheDefaults) {
  const ArgumentsRead plain = Read({"--animate", "a.gif", "1,1", "2,2"});
  ASSERT_EQ(plain.error, "");
  EXPECT_EQ(plain.options.animatePath, "a.gif");
  // Equality with a default-made pace shows that nothing was set; the lines after it fix the
  // default values themselves.
  EXPECT_EQ(plain.options.pace, AnimationPace{});
  EXPECT_EQ(plain.options.pace.framesPerSecond, 20);
  EXPECT_EQ(plain.options.pace.holdSeconds, 3);
  EXPECT_TRUE(plain.options.pace.loop);
  EXPECT_FALSE(plain.options.step);
  const ArgumentsRead paced =
      Read({"--animate=a.gif", "--fps", "12.5", "--every=3", "--hold", "0", "--no-loop", "--png", "s.png", "--step=7",
            "1,1", "2,2"});
  ASSERT_EQ(paced.error, "");
  // In order: frames per second, every, hold seconds, loop. A hold of 0 is a value of its own and
  // must not fall back to the default 3.
  EXPECT_EQ(paced.options.pace, (AnimationPace{12.5, 3, 0.0, false}));
  EXPECT_EQ(paced.options.step, 7u);
  EXPECT_TRUE(Read({"--animate", "a.gif", "--no-loop", "--loop", "1,1", "2,2"}).options.pace.loop) << "the last wins";
}

TEST(Arguments, ACompareWithSearchesNamedComparesThoseInOrder) {
  const ArgumentsRead read = Read({"--search", "astar", "--compare", "--search=zandrel", "1,1", "2,2"});
  ASSERT_EQ(read.error, "");
  // With --compare a second --search adds to the list instead of replacing the first, and it
  // counts whether it stands before or after --compare.
  EXPECT_EQ(read.options.searches, (std::vector<SearchKind>{SearchKind::kAStar, SearchKind::kZandrel}));
  EXPECT_TRUE(Read({"--compare", "1,1", "2,2"}).options.searches.empty()) << "every search";
}

TEST(Arguments, ASurveyTakesNoPositions) {
  const ArgumentsRead read = Read({"--survey", "--from=3,4", "--csv", "rows.csv", "--jobs", "6", "--json"});
  ASSERT_EQ(read.error, "");
  EXPECT_TRUE(read.options.survey && read.options.json);
  // An assertion that ends the test, because the next lines dereference the optional.
  ASSERT_TRUE(read.options.from.has_value());
  // Kept as the tile that was written, not turned into the pixel centre 56,72 as a request's
  // position would be.
  EXPECT_EQ(read.options.from->x, 3);
  EXPECT_EQ(read.options.from->y, 4);
  EXPECT_EQ(read.options.csvPath, "rows.csv");
  EXPECT_EQ(read.options.jobs, 6u);
  // A survey of a single named search is accepted together with a picture.
  EXPECT_EQ(Read({"--survey", "--search", "bfs", "--png", "heat.png"}).error, "");
}

TEST(Arguments, WeightsAreDecimalNumbersFromZeroToTheLargest) {
  // An empty optional marks a text that must be refused. 1e308 fits a double but exceeds the limit
  // of 1000; 4.9e-324 is the smallest positive double and passes, while 1e-400 is refused rather
  // than rounded to 0. 0e999999 is exactly zero whatever its exponent. "-0" matches 0.0 because
  // the two zeros compare equal.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"1", 1.0},       {"0", 0.0},         {"-0", 0.0},          {"0.25", 0.25},     {"2e1", 20.0},
      {"-1", {}},       {"+1", {}},         {"inf", {}},          {"nan", {}},        {"1e400", {}},
      {"1,5", {}},      {" 1", {}},         {"1x", {}},           {"0x10", {}},       {"", {}},
      {"1000", 1000.0}, {"1e3", 1000.0},    {"1000.0000001", {}}, {"1e308", {}},      {"1e300", {}},
      {"1e-300", 1e-300}, {"4.9e-324", 4.9e-324}, {"1e-400", {}}, {"-1e-400", {}},    {"0e999999", 0.0},
  };
  for (const auto& [text, weight] : cases) {
    EXPECT_EQ(ReadWeight(text), weight) << "'" << text << "'";
  }
  // Why a weight is refused, told apart: too large, below any number held, or no number.
  const std::pair<const char*, const char*> problems[] = {
      {"2", ""},
      {"1e308", "is above 1000, the largest weight"},
      {"1e99999999999999999999", "is above 1000, the largest weight"},
      {"1e-400", "underflows: it is nearer 0 than any number held, so write 0"},
      {"0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000001",
       "underflows: it is nearer 0 than any number held, so write 0"},
      {"1e-99999999999999999999", "underflows: it is nearer 0 than any number held, so write 0"},
      {"-1", "is not a number from 0 to 1000"},
      {"-1e-400", "is not a number from 0 to 1000"},
      {"nan", "is not a number from 0 to 1000"},
  };
  // The exponents of twenty nines overflow even a 64-bit integer, yet must still be told apart as
  // too large or too small. The long run of zeros underflows without any exponent. For -1e-400 the
  // sign decides first, so it is reported as no number in the range and not as an underflow.
  for (const auto& [text, problem] : problems) {
    EXPECT_EQ(WeightProblem(text), problem) << "'" << text << "'";
  }
  // The text is the short form a user would type: no trailing zeros after 1, and no binary
  // rounding digits after 0.1.
  EXPECT_EQ(WeightText(1.0), "1");
  EXPECT_EQ(WeightText(0.1), "0.1");
  EXPECT_EQ(WeightText(2.5), "2.5");
}

TEST(Arguments, DoubleDashEndsTheOptions) {
  // After "--" even "--json" is a position. The error names DEST, which shows that "-1,-1" had
  // already been taken as the start.
  const ArgumentsRead read = Read({"--pixels", "--", "-1,-1", "--json"});
  EXPECT_EQ(read.error, "DEST '--json' is not X,Y (two integers)");
}

TEST(Arguments, TheLastMapWinsAndAFileMayLookLikeAnOption) {
  // --map takes the next argument whatever it looks like, so "--json" becomes the file name and
  // the JSON option stays off.
  const ArgumentsRead read = Read({"--map", "a.txt", "--map", "--json", "1,1", "2,2"});
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.options.mapPath, "--json");
  EXPECT_FALSE(read.options.json);
}

TEST(Arguments, NegativePixelsOfAnyLengthArePositions) {
  // -2147483648 is the lowest 32-bit int. Its magnitude alone does not fit in an int, so the
  // digits cannot be read as a positive int and negated afterwards.
  const ArgumentsRead read = Read({"--pixels", "-9,100", "-2147483648,-1"});
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.options.request, (PixelRequest{-9, 100, -2147483648, -1}));
}

// A minus and any digit, 0 too, starts a position, never an option.
TEST(Arguments, AMinusAndAnyDigitIsAPosition) {
  // Minus zero reads as 0: "-0,5" is tile 0,5 with its centre at 8,88, and as a pixel "-0,7" stays
  // 0,7.
  const struct {
    std::vector<std::string_view> arguments;
    PixelRequest request;
  } cases[] = {
      {{"-0,5", "3,3"}, {8, 88, 56, 56}},
      {{"3,3", "-0,-0"}, {56, 56, 8, 8}},
      {{"--pixels", "-0,7", "-1,7"}, {0, 7, -1, 7}},
      {{"--pixels", "-5,7", "-9,-0"}, {-5, 7, -9, 0}},
  };
  for (const auto& c : cases) {
    const ArgumentsRead read = Read(c.arguments);
    EXPECT_EQ(read.error, "") << c.arguments[0] << " " << c.arguments.back();
    EXPECT_EQ(read.options.request, c.request) << c.arguments[0] << " " << c.arguments.back();
  }
}

// From 1 to 1024 threads, as the manual page says, both ends included.
TEST(Arguments, JobsRunFromOneToTheDocumentedMost) {
  // An empty jobs value marks a number that must be refused: 1025 is one past the top and 0 one
  // below the bottom.
  const struct {
    const char* value;
    std::optional<std::size_t> jobs;
  } cases[] = {{"1", 1}, {"2", 2}, {"1023", 1023}, {"1024", 1024}, {"1025", {}}, {"0", {}}};
  for (const auto& c : cases) {
    // Both modes that take --jobs must keep the same limits.
    for (const char* use : {"--survey", "--batch"}) {
      const ArgumentsRead read = Read({use, "--jobs", c.value});
      EXPECT_EQ(read.error.empty(), c.jobs.has_value()) << use << " --jobs " << c.value << ": " << read.error;
      // A refused value must also leave the option unset, not clamped to the nearest limit.
      EXPECT_EQ(read.options.jobs, c.jobs) << use << " --jobs " << c.value;
    }
  }
}

TEST(Arguments, HelpAndVersionStopTheReading) {
  // Whichever of the two comes first decides the action, and nothing after it is read: "--bogus"
  // behind --help raises no error, while the same word ahead of it does.
  EXPECT_EQ(Read({"-h", "--version"}).options.action, CommandOptions::Action::kHelp) << "-h is --help";
  EXPECT_EQ(Read({"--version", "--help"}).options.action, CommandOptions::Action::kVersion);
  EXPECT_EQ(Read({"1,1", "--help", "--bogus"}).options.action, CommandOptions::Action::kHelp);
  const ArgumentsRead bad = Read({"--bogus", "--help"});
  EXPECT_EQ(bad.error, "unknown option '--bogus'") << "an error before --help still counts";
}

TEST(Arguments, BatchTakesNoPositions) {
  const ArgumentsRead read = Read({"--batch", "--pixels", "--json"});
  ASSERT_EQ(read.error, "");
  EXPECT_TRUE(read.options.batch);
  // The unit is recorded although the list holds no position to convert.
  EXPECT_EQ(read.options.unit, PositionUnit::kPixels);
}

TEST(Arguments, EveryErrorIsOneLine) {
  // Several arguments hold a line feed or another control character, so a message that quoted them
  // raw would break over two lines. The rest are empty or malformed in ways that must be refused
  // as well.
  const std::vector<std::vector<std::string_view>> lists = {
      {"-", "1,1"}, {"", "1,1"}, {"--\x01", "1,1"}, {"--png="}, {"1,1", "2,2\n3"}, {"--map=\n"}, {"1,,1", "2,2"},
      {"--search", "astar", "--cost", "2=x\ny", "1,1", "2,2"}, {"--search", "astar", "--cost", "2\n=3", "1,1", "2,2"}};
  for (const auto& list : lists) {
    const ArgumentsRead read = ReadArguments(list);
    EXPECT_FALSE(read.error.empty());
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  }
}

}  // namespace
