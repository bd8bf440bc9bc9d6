// zandrel-path --compare --png: each search's picture is the one its own
// request draws, and each names its search, zandrel's too, which alone
// names none.

#include <QImage>
#include <QString>
#include <string>

#include "command_run.h"
#include "gui_support.h"
#include "render/search_picture.h"
#include "tests/support/maps/bundled_map.h"

namespace gui_test {
namespace {

// The strip's second line, which holds the answer and the search's name.
const QRect kOutcomeLine(0, kMapPictureHeight + 24, kPictureWidth, 20);

class ComparePictureTest : public testing::Test {
 protected:
  void Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--map", test_map::BundledMapPath()});
    arguments.insert(arguments.end(), {"16,8", "4,24"});
    const CommandRun run = RunZandrelPath({arguments, "", m_scratch.Path()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
  }
  [[nodiscard]] QImage Png(const std::string& name) const {
    return QImage(QString::fromStdString(m_scratch.Path() + "/" + name)).convertToFormat(QImage::Format_RGB32);
  }
  CScratchDirectory m_scratch;
};

TEST_F(ComparePictureTest, EveryPictureNamesItsSearch) {
  Run({"--compare", "--png", "c.png", "--layers"});
  Run({"--search", "bfs", "--png", "bfs.png", "--layers"});
  Run({"--png", "zandrel.png", "--layers"});
  const QImage bfs = Png("bfs.png");
  EXPECT_EQ(FirstDifference(Png("c-bfs.png"), bfs, bfs.rect()), "") << "bfs names itself alone too";
  const QImage compared = Png("c-zandrel.png");
  const QImage alone = Png("zandrel.png");
  const QRect map(0, 0, kPictureWidth, kMapPictureHeight);
  EXPECT_EQ(FirstDifference(compared, alone, map), "");
  EXPECT_NE(FirstDifference(compared, alone, kOutcomeLine), "") << "zandrel's compared picture names no search";
  const QRect belowTheName(0, kOutcomeLine.bottom() + 1, kPictureWidth,
                           kMapPictureHeight + kFiguresStripHeight - kOutcomeLine.bottom() - 1);
  EXPECT_EQ(FirstDifference(compared, alone, belowTheName), "") << "the figures below";
}

}  // namespace
}  // namespace gui_test
