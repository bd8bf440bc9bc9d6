// What the frame's creation says about a map file that gives less than a
// full map: one line on standard error, and a window on floor all the same.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/map_frame.h"
#include "fifo_deadline.h"
#include "gui_support.h"
#include "map/map_file.h"
#include "map_frame_test_access.h"

namespace gui_test {
namespace {

using namespace std::string_literals;

struct StartUpCase {
  const char* name;
  std::function<void(const CScratchDirectory&)> make;  // puts the map file in place, unless a FIFO
  // The line after "zandrel: ", with {dir} for the working directory;
  // empty when nothing is to be said.
  std::string line;
  std::int32_t digits;  // cells that keep a value from the file
  bool fifo = false;    // the map file is a FIFO
};

void PrintTo(const StartUpCase& c, std::ostream* out) { *out << c.name; }

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

// Every cell 7, so that cells read and cells left floor tell apart.
std::string Sevens(std::size_t count) { return std::string(count, '7'); }

// The frame is created here, not opened: its creation is what is watched.
class StartUpLineTest : public MapFrameTest, public testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpLineTest, SaysOnceWhyTheMapIsShortAndOpensTheWindowAllTheSame) {
  const StartUpCase& c = GetParam();
  std::optional<CFifoDeadline> fifo;
  if (c.fifo) {
    ASSERT_TRUE(fifo.emplace(kMapFileName).Made());
  } else {
    c.make(m_scratch);
  }
  CStderrCapture error;
  m_pFrame = new CMapFrame;
  const std::string text = error.Text();
  if (fifo) {
    EXPECT_FALSE(fifo->ReaderWaited()) << "the start-up opened the FIFO and waited for a writer";
  }

  const std::string expected =
      c.line.empty() ? "" : "zandrel: " + Replaced(c.line, "{dir}", m_scratch.Path()) + "\n";
  EXPECT_EQ(text, expected);
  ASSERT_TRUE(m_pFrame->HasWindow());
  ASSERT_NE(CMapFrameTestAccess::Pathfinder(*m_pFrame), nullptr);
  const std::int32_t* map = CMapFrameTestAccess::Map(*m_pFrame);
  EXPECT_EQ(std::count(map, map + c.digits, 7), c.digits) << "the cells the file supplies";
  EXPECT_TRUE(std::all_of(map + c.digits, map + kMapFileCells, [](std::int32_t v) { return v == 0; }))
      << "the rest is floor";
}

INSTANTIATE_TEST_SUITE_P(
    MapFiles, StartUpLineTest,
    testing::Values(
        StartUpCase{"Fifo", nullptr, "cannot open map1.txt in {dir}: not a regular file; the map is all floor", 0,
                    true},
        StartUpCase{"Directory",
                    [](const CScratchDirectory&) { std::filesystem::create_directory(kMapFileName); },
                    "cannot open map1.txt in {dir}: not a regular file; the map is all floor", 0},
        StartUpCase{"LoopOfLinks",
                    [](const CScratchDirectory&) {
                      std::filesystem::create_symlink("other.txt", kMapFileName);
                      std::filesystem::create_symlink(kMapFileName, "other.txt");
                    },
                    "cannot open map1.txt in {dir}: Too many levels of symbolic links; the map is all "
                    "floor",
                    0},
        StartUpCase{"ShortFile",
                    [](const CScratchDirectory& d) { d.WriteFile(kMapFileName, Sevens(75)); },
                    "read 75 of 1200 digits from map1.txt in {dir} (the file ends there); the other "
                    "tiles are floor",
                    75},
        StartUpCase{"AccentedLetter",
                    [](const CScratchDirectory& d) {
                      d.WriteFile(kMapFileName, "77 caf\xc3\xa9 " + Sevens(1200));
                    },
                    "read 2 of 1200 digits from map1.txt in {dir} (a byte from 0x80 up at offset 6 "
                    "ends the reading); the other tiles are floor",
                    2},
        StartUpCase{"ZeroByte",
                    [](const CScratchDirectory& d) { d.WriteFile(kMapFileName, "777\0"s + Sevens(1200)); },
                    "read 3 of 1200 digits from map1.txt in {dir} (a byte 0x00 at offset 3 ends the "
                    "reading); the other tiles are floor",
                    3},
        // A mark at the start is passed over: the map is whole, nothing to say.
        StartUpCase{"ByteOrderMark",
                    [](const CScratchDirectory& d) { d.WriteFile(kMapFileName, "\xef\xbb\xbf" + Sevens(1200)); },
                    "", 1200},
        StartUpCase{"FullMap", [](const CScratchDirectory& d) { d.WriteFile(kMapFileName, Sevens(1201)); },
                    "", 1200}),
    [](const testing::TestParamInfo<StartUpCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gui_test
