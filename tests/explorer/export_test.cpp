// What the explorer exports is what zandrel-path draws for the same map and
// request: in compare mode Export Image sets both views side by side, each
// naming its search, as the command's step pictures; Export Animation
// writes the command's --animate file for the same pace, byte for byte,
// alone and in compare mode; its dialog's settings reach the file; a
// cancel leaves nothing.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <string>
#include <vector>

#include "command_run.h"
#include "explorer/commands/animation_commands.h"
#include "explorer/commands/animation_dialog.h"
#include "explorer/commands/search_commands.h"
#include "explorer/model/replay_cursor.h"
#include "render/figures_strip.h"
#include "render/map_picture.h"
#include "render/search_picture.h"
#include "explorer_fixture.h"
#include "tests/support/maps/map_text.h"

namespace explorer_test {
namespace {

// A file that cannot be opened reads as empty, just like an empty one, so a comparison of two
// results means something only once one of them is known to hold bytes.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Seventeen significant digits bring any double back unchanged from text, so the command works
// with the very pace the explorer was given: 7.5 goes out as 7.5 and is not rounded on the way.
std::string Number(double value) { return QString::number(value, 'g', 17).toStdString(); }

// The window and the command get the same request twice over: the window through UseMap and
// PlaceMarkers, the command through map.txt and the texts 16,8 and 4,24. The markers in SetUp and
// the texts in both helpers must change together, or the comparisons set two different requests
// against each other.
class ExportTest : public ExplorerTest {
 protected:
  void SetUp() override {
    ExplorerTest::SetUp();
    UseMap(BundledMap());
    PlaceMarkers({16, 8}, {4, 24});
    Settle();
    // The file is a local object: its destructor flushes and closes it when SetUp ends, before a
    // test starts the command that reads it.
    QFile map(m_folder.filePath(QStringLiteral("map.txt")));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    map.write(QByteArray::fromStdString(test_map::MapText(BundledMap())));
  }

  // zandrel-path's animation of the same request, `options` before it.
  QByteArray CommandFile(std::vector<std::string> options, const AnimationPace& pace) {
    std::vector<std::string> arguments = {"--map", m_folder.filePath(QStringLiteral("map.txt")).toStdString()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const std::string path = m_folder.filePath(QStringLiteral("command.gif")).toStdString();
    arguments.insert(arguments.end(), {"--animate", path, "--fps", Number(pace.framesPerSecond), "--every",
                                       std::to_string(pace.every), "--hold", Number(pace.holdSeconds),
                                       pace.loop ? "--loop" : "--no-loop", "16,8", "4,24"});
    const CommandRun run = RunZandrelPath({arguments});
    // An EXPECT, since an ASSERT cannot stand in a function that returns a value. A failed run is
    // reported with the command's own error text, and the comparison in the caller goes ahead.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The bytes are taken at once because each call writes to the same command.gif.
    return Bytes(QString::fromStdString(path));
  }

  // The command's pictures of the same request, `options` before it.
  void RunCommand(std::vector<std::string> options) {
    std::vector<std::string> arguments = {"--map", m_folder.filePath(QStringLiteral("map.txt")).toStdString()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"16,8", "4,24"});
    // Callers name their pictures without a folder, as in step.png, so the scratch folder is
    // handed over with the arguments; Png looks for the results there.
    const CommandRun run = RunZandrelPath({arguments, "", m_folder.path().toStdString()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
  }
  [[nodiscard]] QImage Png(const char* name) const {
    // Images compare equal only if their pixel formats agree too, so what was loaded is brought to
    // the format that Beside draws in.
    return QImage(m_folder.filePath(QString::fromLatin1(name))).convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir m_folder;
};

// Two pictures side by side, eight white pixels apart.
QImage Beside(const QImage& left, const QImage& right) {
  constexpr int kGap = 8;
  // The height is the left picture's, so both must be equally high; a taller right one would lose
  // its lower rows. With a left width of 100, the right picture would begin at x = 108.
  QImage both(left.width() + kGap + right.width(), left.height(), QImage::Format_RGB32);
  // A new image starts with undefined pixels. Without the fill, the gap would differ from run to
  // run and the comparison with it.
  both.fill(Qt::white);
  QPainter painter(&both);
  painter.drawImage(0, 0, left);
  painter.drawImage(left.width() + kGap, 0, right);
  return both;
}

TEST_F(ExportTest, InCompareModeTheImageIsBothViewsEachNamingItsSearch) {
  m_pWindow->SearchCommands()->SetSecondChoice({SearchKind::kAStar, EstimateKind::kOctile, 1.0});
  m_pWindow->SearchCommands()->SetComparing(true);
  m_pWindow->findChild<QAction*>(QStringLiteral("pathAtEnd"))->setChecked(true);
  Settle();
  const std::vector<std::string> compared = {"--compare", "--search", "zandrel", "--search", "astar", "--estimate",
                                             "octile"};
  // astar with octile ends after 18 expansions and waits; zandrel takes 85.
  for (const int k : {0, 9, 18, 40, 85}) {
    SCOPED_TRACE(testing::Message() << "after " << k << " expansions");
    // At 40 the two views stand at different points: the left one shows 40 expansions, the right
    // one still its last, the 18th. At 9 both are under way, at 85 both are done.
    m_pWindow->Cursor()->SetPosition(k);
    Settle();
    std::vector<std::string> options = compared;
    // The command takes one step number for both searches and writes a picture for each, with the
    // search put into the name: step.png becomes step-zandrel.png and step-astar.png. Each round
    // overwrites the last one's.
    options.insert(options.end(), {"--png", "step.png", "--step", std::to_string(k)});
    RunCommand(options);
    const QImage expected = Beside(Png("step-zandrel.png"), Png("step-astar.png"));
    EXPECT_TRUE(m_pWindow->ExportImage() == expected) << "not the command's two pictures side by side";
  }
  // At the end, with the path shown all along: the command's pictures of the
  // request, each naming its search, zandrel's too.
  m_pWindow->findChild<QAction*>(QStringLiteral("pathAtEnd"))->setChecked(false);
  // The cursor still stands at 85, where the loop left it, so both searches are at their end and
  // only the path's setting has changed.
  Settle();
  std::vector<std::string> options = compared;
  options.insert(options.end(), {"--png", "end.png", "--layers"});
  RunCommand(options);
  EXPECT_TRUE(m_pWindow->ExportImage() == Beside(Png("end-zandrel.png"), Png("end-astar.png")));
  // Without --compare there is one picture, under the very name that was asked for.
  RunCommand({"--png", "alone.png", "--layers"});
  const QImage alone = Png("alone.png");
  // A band 20 pixels high, starting 24 pixels below the map picture. It is one picture wide and
  // starts at x = 0, so in the side-by-side image it covers the left view alone, which is
  // zandrel's.
  const QRect outcomeLine(0, kMapPictureHeight + 24, kPictureWidth, 20);
  EXPECT_FALSE(m_pWindow->ExportImage().copy(outcomeLine) == alone.copy(outcomeLine))
      << "zandrel's strip beside another names no search";
}

TEST_F(ExportTest, TheExportIsTheCommandsFileAloneAndSideBySide) {
  struct Case {
    const char* name;
    SearchChoice first;
    std::optional<SearchChoice> second;
    AnimationPace pace;
    std::vector<std::string> options;
  };
  const SearchChoice octile{SearchKind::kAStar, EstimateKind::kOctile, 1.0};
  // An empty first choice goes with empty options: the explorer's default search must be the
  // command's default as well, and likewise the default pace. The second case changes all four
  // values of the pace at once.
  const Case cases[] = {
      {"zandrel at the defaults", {}, std::nullopt, {}, {}},
      {"bfs, one in five, slow, once", {SearchKind::kBreadthFirst}, std::nullopt, {7.5, 5, 1.25, false},
       {"--search", "bfs"}},
      {"zandrel beside astar", {}, octile, {25, 2, 0, true},
       {"--compare", "--search", "zandrel", "--search", "astar", "--estimate", "octile"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_pWindow->SearchCommands()->SetFirstChoice(c.first);
    if (c.second) m_pWindow->SearchCommands()->SetSecondChoice(*c.second);
    // Set in every case, also to false, so that no case depends on the mode that the one before it
    // left.
    m_pWindow->SearchCommands()->SetComparing(c.second.has_value());
    Settle();
    const QString path = m_folder.filePath(QStringLiteral("explorer.gif"));
    ASSERT_TRUE(m_pWindow->AnimationCommands()->ExportTo(path, c.pace));
    const QByteArray exported = Bytes(path);
    // Two files that could not be read would compare as equal, so the explorer's has to hold
    // something first.
    ASSERT_FALSE(exported.isEmpty());
    // Compared inside EXPECT_TRUE, which keeps a failure from printing two whole animations as the
    // operands.
    EXPECT_TRUE(exported == CommandFile(c.options, c.pace)) << "the explorer's file differs from the command's";
  }
}

TEST_F(ExportTest, TheDialogsSettingsReachTheFileAndAreKept) {
  const QString path = m_folder.filePath(QStringLiteral("dialog.gif"));
  const AnimationPace asked{12.5, 3, 2, false};
  // The file dialog, then the pace.
  QTimer::singleShot(0, [&] {
    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(files, nullptr) << "no file dialog";
    files->selectFile(path);
    // Queued while the file dialog is still open, so that it fires in the event loop of the dialog
    // that follows. The modal dialogs block the test's own flow; only timers can work them.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CAnimationDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr) << "no animation dialog";
      dialog->findChild<QDoubleSpinBox*>(QStringLiteral("fps"))->setValue(asked.framesPerSecond);
      dialog->findChild<QSpinBox*>(QStringLiteral("every"))->setValue(asked.every);
      dialog->findChild<QDoubleSpinBox*>(QStringLiteral("hold"))->setValue(asked.holdSeconds);
      dialog->findChild<QCheckBox*>(QStringLiteral("loop"))->setChecked(asked.loop);
      dialog->accept();
    });
    // The slot is protected in QFileDialog and so is called by its name.
    QMetaObject::invokeMethod(files, "accept");
  });
  // Returns only after both dialogs are closed, so the file can be compared on the next line.
  m_pWindow->findChild<QAction*>(QStringLiteral("exportAnimation"))->trigger();
  EXPECT_TRUE(Bytes(path) == CommandFile({}, asked));
  // The next window's dialog proposes the same.
  ASSERT_TRUE(m_pWindow->close());
  // A window built afresh has no dialog of its own to remember, so the pace it proposes must come
  // from something that outlives a window.
  m_pWindow = std::make_unique<CExplorerWindow>();
  // Stays false if the second dialog never comes up, so a missing dialog fails the test as well.
  bool proposed = false;
  QTimer::singleShot(0, [&] {
    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(files, nullptr) << "no file dialog";
    files->selectFile(m_folder.filePath(QStringLiteral("again.gif")));
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CAnimationDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr) << "no animation dialog";
      proposed = dialog->Pace() == asked;
      dialog->reject();
    });
    QMetaObject::invokeMethod(files, "accept");
  });
  m_pWindow->findChild<QAction*>(QStringLiteral("exportAnimation"))->trigger();
  EXPECT_TRUE(proposed);
}

TEST_F(ExportTest, ACancelLeavesWhatWasThere) {
  const QString path = m_folder.filePath(QStringLiteral("cancelled.gif"));
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the old animation");
  old.close();
  // Hidden files are listed too, since a temporary file may have a name that begins with a dot.
  const QStringList before = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
  m_pWindow->SearchCommands()->SetFirstChoice({SearchKind::kBreadthFirst});
  Settle();
  bool cancelled = false;
  // Fires inside ExportTo, which has to let events through while it writes; otherwise the cancel
  // would come after the export was done.
  QTimer::singleShot(0, [&] {
    auto* progress = m_pWindow->findChild<QProgressDialog*>(QStringLiteral("animationProgress"));
    ASSERT_NE(progress, nullptr) << "no progress while the frames are written";
    // Read before the cancel, which hides the dialog.
    cancelled = progress->isVisible();
    progress->cancel();
  });
  EXPECT_FALSE(m_pWindow->AnimationCommands()->ExportTo(path, {}));
  EXPECT_TRUE(cancelled) << "the progress bar was not shown";
  EXPECT_EQ(Bytes(path), QByteArray("the old animation"));
  EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), before) << "a temporary file left behind";
  EXPECT_TRUE(StatusText().contains(QStringLiteral("cancelled"))) << StatusText().toStdString();
}

}  // namespace
}  // namespace explorer_test
