// What the explorer exports is what zandrel-path draws for the same map and
// request: Export Animation writes the command's --animate file for the
// same pace, byte for byte; its dialog's settings reach the file; a cancel
// leaves nothing.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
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
#include "explorer_fixture.h"
#include "tests/support/maps/map_text.h"

namespace explorer_test {
namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string Number(double value) { return QString::number(value, 'g', 17).toStdString(); }

class ExportTest : public ExplorerTest {
 protected:
  void SetUp() override {
    ExplorerTest::SetUp();
    UseMap(BundledMap());
    PlaceMarkers({16, 8}, {4, 24});
    Settle();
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
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Bytes(QString::fromStdString(path));
  }

  QTemporaryDir m_folder;
};

TEST_F(ExportTest, TheExportIsTheCommandsFileAloneAndSideBySide) {
  struct Case {
    const char* name;
    SearchChoice first;
    std::optional<SearchChoice> second;
    AnimationPace pace;
    std::vector<std::string> options;
  };
  const Case cases[] = {
      {"zandrel at the defaults", {}, std::nullopt, {}, {}},
      {"bfs, one in five, slow, once", {SearchKind::kBreadthFirst}, std::nullopt, {7.5, 5, 1.25, false},
       {"--search", "bfs"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_pWindow->SearchCommands()->SetFirstChoice(c.first);
    if (c.second) m_pWindow->SearchCommands()->SetSecondChoice(*c.second);
    m_pWindow->SearchCommands()->SetComparing(c.second.has_value());
    Settle();
    const QString path = m_folder.filePath(QStringLiteral("explorer.gif"));
    ASSERT_TRUE(m_pWindow->AnimationCommands()->ExportTo(path, c.pace));
    const QByteArray exported = Bytes(path);
    ASSERT_FALSE(exported.isEmpty());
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
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CAnimationDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr) << "no animation dialog";
      dialog->findChild<QDoubleSpinBox*>(QStringLiteral("fps"))->setValue(asked.framesPerSecond);
      dialog->findChild<QSpinBox*>(QStringLiteral("every"))->setValue(asked.every);
      dialog->findChild<QDoubleSpinBox*>(QStringLiteral("hold"))->setValue(asked.holdSeconds);
      dialog->findChild<QCheckBox*>(QStringLiteral("loop"))->setChecked(asked.loop);
      dialog->accept();
    });
    QMetaObject::invokeMethod(files, "accept");
  });
  m_pWindow->findChild<QAction*>(QStringLiteral("exportAnimation"))->trigger();
  EXPECT_TRUE(Bytes(path) == CommandFile({}, asked));
  // The next window's dialog proposes the same.
  ASSERT_TRUE(m_pWindow->close());
  m_pWindow = std::make_unique<CExplorerWindow>();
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
  const QStringList before = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
  m_pWindow->SearchCommands()->SetFirstChoice({SearchKind::kBreadthFirst});
  Settle();
  bool cancelled = false;
  QTimer::singleShot(0, [&] {
    auto* progress = m_pWindow->findChild<QProgressDialog*>(QStringLiteral("animationProgress"));
    ASSERT_NE(progress, nullptr) << "no progress while the frames are written";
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
