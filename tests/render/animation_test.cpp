// zandrel-path --animate, read back by giflib's own decoder and by
// ImageMagick: frame K is the command's --png --step K picture pixel for
// pixel, for every search and side by side in compare mode, the last frame
// is its --layers picture, and the frames, delays and loop are the ones
// asked for. Memory does not grow with the frames.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "command_run.h"
#include "gif_frames.h"
#include "gui_support.h"
#include "mark_tables.h"
#include "render/search_picture.h"
#include "render/side_by_side.h"
#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/floor_areas.h"
#include "tests/support/maps/known_maps.h"
#include "tests/support/maps/map_text.h"
#include "tests/support/maps/random_search.h"

namespace gui_test {
namespace {

using mark_tables::kClosedEdge;
using mark_tables::kClosedFloor;
using mark_tables::kFloor;
using mark_tables::kFloorEdge;
using mark_tables::kOpenEdge;
using mark_tables::kOpenFloor;
using mark_tables::Near;

const std::vector<std::string> kSearches = {"zandrel", "bfs", "dijkstra", "astar", "greedy"};

std::string Position(test_map::Cell cell) { return std::to_string(cell.column) + "," + std::to_string(cell.row); }

class AnimationTest : public testing::Test {
 protected:
  // Runs the command in the scratch folder; its standard output.
  std::string Run(std::vector<std::string> arguments, int exitCode = 0) {
    const CommandRun run = RunZandrelPath({std::move(arguments), "", m_scratch.Path()});
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, exitCode) << run.err;
    return run.out;
  }
  [[nodiscard]] std::string In(const std::string& name) const { return m_scratch.Path() + "/" + name; }
  [[nodiscard]] QImage Png(const std::string& name) const {
    return QImage(QString::fromStdString(In(name))).convertToFormat(QImage::Format_RGB32);
  }
  // The nodes a search expanded, from its JSON answer.
  static int Expanded(const std::string& json) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object()[QStringLiteral("expanded")].toInt(-1);
  }

  CScratchDirectory m_scratch;
};

// A few steps of each search: the first, one just after, the middle, the
// last before the end and the end.
std::vector<int> StepsOf(int expansions) {
  std::set<int> steps = {0, 1, expansions / 2, std::max(0, expansions - 1), expansions};
  return {steps.begin(), steps.end()};
}

TEST_F(AnimationTest, EachFrameIsTheStepPictureOnRandomMapsForEverySearch) {
  std::mt19937 random(2024);
  int drawn = 0;
  for (int attempt = 0; drawn < 3 && attempt < 100; ++attempt) {
    const test_map::RandomSearch search = test_map::DrawRandomSearch(random, 25);
    if (!test_map::Reaches(search.map, search.from, search.to)) continue;
    ++drawn;
    m_scratch.WriteFile("map1.txt", test_map::MapText(search.map));
    const std::string from = Position(search.from), to = Position(search.to);
    for (const std::string& name : kSearches) {
      SCOPED_TRACE(testing::Message() << "map " << drawn << ", " << name << " from " << from << " to " << to);
      const int expanded = Expanded(Run({"--json", "--search", name, "--animate", "a.gif", from, to}));
      ASSERT_GT(expanded, 0);
      const GifFrames gif = ReadGifFrames(In("a.gif"));
      ASSERT_TRUE(gif.read) << gif.error;
      ASSERT_EQ(gif.frames.size(), static_cast<std::size_t>(expanded) + 1) << "a frame per expansion, and the start";
      for (const int k : StepsOf(expanded)) {
        SCOPED_TRACE(testing::Message() << "step " << k);
        Run({"--search", name, "--png", "step.png", "--step", std::to_string(k), from, to});
        const QImage step = Png("step.png");
        EXPECT_EQ(FirstDifference(gif.frames[static_cast<std::size_t>(k)], step, step.rect()), "");
      }
      Run({"--search", name, "--png", "layers.png", "--layers", from, to});
      const QImage layers = Png("layers.png");
      EXPECT_EQ(FirstDifference(gif.frames.back(), layers, layers.rect()), "") << "the last frame";
    }
  }
  EXPECT_EQ(drawn, 3);
}

TEST_F(AnimationTest, ComparedSearchesStandSideBySideInStepByExpansions) {
  const std::string map = test_map::BundledMapPath();
  const std::vector<std::string> request = {"--map", map, "--compare", "--search", "zandrel", "--search", "astar",
                                            "--estimate", "octile"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> arguments = request;
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.insert(arguments.end(), {"16,8", "4,24"});
    return arguments;
  };
  Run(with({"--animate", "both.gif"}));
  const GifFrames gif = ReadGifFrames(In("both.gif"));
  ASSERT_TRUE(gif.read) << gif.error;
  // zandrel expands 85 nodes here, astar with octile fewer: it waits at its end.
  ASSERT_EQ(gif.frames.size(), 86u);
  ASSERT_EQ(gif.screen, QSize(2 * kPictureWidth + kSideBySideGap, kMapPictureHeight + kFiguresStripHeight));
  for (const int k : {0, 1, 17, 40, 84, 85}) {
    SCOPED_TRACE(testing::Message() << "step " << k);
    Run(with({"--png", "step.png", "--step", std::to_string(k)}));
    const QImage left = Png("step-zandrel.png");
    const QImage right = Png("step-astar.png");
    const QImage& frame = gif.frames[static_cast<std::size_t>(k)];
    EXPECT_EQ(FirstDifference(frame.copy(left.rect()), left, left.rect()), "") << "zandrel";
    EXPECT_EQ(FirstDifference(frame.copy(right.rect().translated(kPictureWidth + kSideBySideGap, 0)), right,
                              right.rect()),
              "")
        << "astar";
    QImage gap(kSideBySideGap, frame.height(), QImage::Format_RGB32);
    gap.fill(Qt::white);
    EXPECT_EQ(FirstDifference(frame.copy(kPictureWidth, 0, kSideBySideGap, frame.height()), gap, gap.rect()), "");
  }
}

TEST_F(AnimationTest, FramesDelaysAndTheLoopAreThoseAsked) {
  const std::string map = test_map::BundledMapPath();
  // zandrel expands 85 nodes between these tiles.
  Run({"--map", map, "--animate", "default.gif", "16,8", "4,24"});
  const GifFrames paced = ReadGifFrames(In("default.gif"));
  ASSERT_TRUE(paced.read) << paced.error;
  ASSERT_EQ(paced.frames.size(), 86u);
  std::vector<int> delays(85, 5);  // 20 frames a second
  delays.push_back(300);           // the last held for 3 s
  EXPECT_EQ(paced.delays, delays);
  EXPECT_EQ(paced.loops, 0) << "played for ever";
  EXPECT_TRUE(paced.everyBlockKept);
  EXPECT_TRUE(paced.everyTableLocal);
  EXPECT_GT(paced.blocks, static_cast<int>(paced.frames.size())) << "no frame needed a second colour table";

  // One expansion in 10: 0, 10 … 80 and the end; 30 a second is 3⅓
  // hundredths, each frame ending at the hundredth nearest its time; held
  // no longer than the others.
  Run({"--map", map, "--animate", "paced.gif", "--every", "10", "--fps", "30", "--hold", "0", "--no-loop", "16,8",
       "4,24"});
  const GifFrames every = ReadGifFrames(In("paced.gif"));
  ASSERT_TRUE(every.read) << every.error;
  ASSERT_EQ(every.frames.size(), 10u);
  EXPECT_EQ(every.delays, (std::vector<int>{3, 4, 3, 3, 4, 3, 3, 4, 3, 3}));
  EXPECT_EQ(every.loops, std::nullopt);
  Run({"--map", map, "--png", "step.png", "--step", "30", "16,8", "4,24"});
  EXPECT_EQ(FirstDifference(every.frames[3], Png("step.png"), every.frames[3].rect()), "") << "frame 3 is step 30";
  EXPECT_EQ(FirstDifference(every.frames.back(), paced.frames.back(), every.frames.back().rect()), "");
}

// The colours of the tiles on the lists, in the colour tables as the
// render tests work them out: never a nearer colour of a shared palette.
TEST_F(AnimationTest, TheColourTablesHoldTheMarksOwnColours) {
  Run({"--map", test_map::BundledMapPath(), "--animate", "a.gif", "16,8", "4,24"});
  const GifFrames gif = ReadGifFrames(In("a.gif"));
  ASSERT_TRUE(gif.read) << gif.error;
  const std::vector<QRgb>& tables = gif.tableColours;
  for (const QRgb expected : {kFloor, kFloorEdge, kClosedFloor, kClosedEdge, kOpenFloor, kOpenEdge}) {
    const bool held = std::any_of(tables.begin(), tables.end(), [&](QRgb colour) { return Near(colour, expected); });
    EXPECT_TRUE(held) << "no table holds " << qRed(expected) << "," << qGreen(expected) << "," << qBlue(expected);
  }
  // And every colour of the last frame is one of the tables', exactly.
  std::set<QRgb> held(tables.begin(), tables.end());
  const QImage& last = gif.frames.back();
  for (int y = 0; y < last.height(); ++y) {
    for (int x = 0; x < last.width(); ++x) {
      ASSERT_TRUE(held.contains(last.pixel(x, y))) << "pixel " << x << "," << y;
    }
  }
}

// ImageMagick shows each block as a picture of its own; a frame is the
// picture after its last block, the one that waits.
TEST_F(AnimationTest, ImageMagickReadsTheSameFrames) {
  Run({"--map", test_map::BundledMapPath(), "--search", "astar", "--animate", "a.gif", "16,8", "4,24"});
  QProcess delays;
  delays.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%T\\n"),
                                            QString::fromStdString(In("a.gif"))});
  ASSERT_TRUE(delays.waitForFinished(60000));
  QProcess coalesce;
  coalesce.start(QStringLiteral("convert"), {QString::fromStdString(In("a.gif")), QStringLiteral("-coalesce"),
                                             QString::fromStdString(In("block-%d.png"))});
  ASSERT_TRUE(coalesce.waitForFinished(60000));
  ASSERT_EQ(coalesce.exitCode(), 0) << coalesce.readAllStandardError().toStdString();
  const QStringList lines = QString::fromLatin1(delays.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  std::vector<int> frameEnds;
  for (int block = 0; block < lines.size(); ++block) {
    if (lines[block].toInt() > 0) frameEnds.push_back(block);
  }
  const GifFrames gif = ReadGifFrames(In("a.gif"));
  ASSERT_TRUE(gif.read) << gif.error;
  ASSERT_EQ(frameEnds.size(), gif.frames.size());
  for (const std::size_t k : {std::size_t{0}, std::size_t{5}, frameEnds.size() - 1}) {
    SCOPED_TRACE(testing::Message() << "frame " << k);
    const QImage seen = Png("block-" + std::to_string(frameEnds[k]) + ".png");
    Run({"--map", test_map::BundledMapPath(), "--search", "astar", "--png", "step.png", "--step", std::to_string(k), "16,8",
         "4,24"});
    EXPECT_EQ(FirstDifference(seen, Png("step.png"), seen.rect()), "");
  }
}

TEST_F(AnimationTest, MemoryDoesNotGrowWithTheFrames) {
#ifdef __SANITIZE_ADDRESS__
  // AddressSanitizer holds freed memory back, up to 256 MB, before it
  // reuses it: the frames written and freed would count as kept. The
  // command runs without that hold-back.
  const char* const given = std::getenv("ASAN_OPTIONS");
  const std::string before = given != nullptr ? given : "";
  setenv("ASAN_OPTIONS", (before + (before.empty() ? "" : ":") + "quarantine_size_mb=0").c_str(), 1);
  struct CRestore {
    const char* given;
    std::string before;
    ~CRestore() { given != nullptr ? setenv("ASAN_OPTIONS", before.c_str(), 1) : unsetenv("ASAN_OPTIONS"); }
  } restore{given, before};
#endif
  // bfs expands 229 nodes here: 230 frames, or 4 with one in a hundred.
  const auto peak = [&](const std::string& every) {
    const CommandRun run = RunZandrelPath(
        {{"--map", test_map::BundledMapPath(), "--search", "bfs", "--animate", "a.gif", "--every", every, "16,8", "4,24"}, "",
         m_scratch.Path()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.maxResidentKb;
  };
  const long few = peak("100");
  const long many = peak("1");
  // A frame is 1.4 MB: holding them would take some 300 MB more.
  constexpr long kSlackKb = 8 * 1024;
  EXPECT_LT(many, few + kSlackKb) << "4 frames: " << few << " kB, 230 frames: " << many << " kB";
}

TEST_F(AnimationTest, ARequestWithoutAPathIsItsOnePicture) {
  struct Case {
    const char* name;
    test_map::MapValues map;
    const char* start;
    const char* destination;
    int exitCode;
  };
  // The top left tile is walled in: the search from it ends at once.
  const Case cases[] = {{"refused", test_map::WalledInCorner(), "5,5", "1,1", 2},
                        {"unreachable", test_map::WalledInCorner(), "5,5", "0,0", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_scratch.WriteFile("map1.txt", test_map::MapText(c.map));
    Run({"--animate", "a.gif", c.start, c.destination}, c.exitCode);
    Run({"--png", "layers.png", "--layers", c.start, c.destination}, c.exitCode);
    const GifFrames gif = ReadGifFrames(In("a.gif"));
    ASSERT_TRUE(gif.read) << gif.error;
    ASSERT_EQ(gif.frames.size(), 1u);
    EXPECT_EQ(gif.delays, std::vector<int>{300});
    EXPECT_EQ(FirstDifference(gif.frames[0], Png("layers.png"), gif.frames[0].rect()), "");
    Run({"--png", "step.png", "--step", "1", c.start, c.destination}, c.exitCode);
    EXPECT_EQ(FirstDifference(Png("step.png"), Png("layers.png"), gif.frames[0].rect()), "") << "every step";
  }
}

}  // namespace
}  // namespace gui_test
