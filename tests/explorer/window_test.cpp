// The window's keys, its About box, and the picture File > Export Image
// writes through its dialog.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "explorer_fixture.h"

namespace explorer_test {
namespace {

class WindowTest : public ExplorerTest {
 protected:
  [[nodiscard]] QAction* Action(const char* name) const {
    return m_pWindow->findChild<QAction*>(QString::fromLatin1(name));
  }
  // Answers the next file dialog with `path`.
  static void ChooseFile(const QString& path) {
    QTimer::singleShot(0, [path] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr) << "no file dialog";
      dialog->selectFile(path);
      QMetaObject::invokeMethod(dialog, "accept");
    });
  }
};

TEST_F(WindowTest, TheUsualKeysReachTheirCommands) {
  struct Case {
    const char* action;
    QKeySequence key;
  };
  const Case cases[] = {
      {"new", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"open", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"save", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"saveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {"redo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
      {"quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"play", QKeySequence(Qt::Key_Space)},
      {"stepForward", QKeySequence(Qt::Key_Right)},
      {"stepBack", QKeySequence(Qt::Key_Left)},
      {"toStart", QKeySequence(Qt::Key_Home)},
      {"toEnd", QKeySequence(Qt::Key_End)},
      {"about", QKeySequence(Qt::Key_F1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    const QAction* action = Action(c.action);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->shortcuts().contains(c.key)) << action->shortcut().toString().toStdString();
    // Each key belongs to one command only.
    for (const QAction* other : m_pWindow->findChildren<QAction*>()) {
      if (other != action) {
        EXPECT_FALSE(other->shortcuts().contains(c.key)) << other->objectName().toStdString();
      }
    }
  }
}

TEST_F(WindowTest, F1ShowsWhatTheProgramIsAndItsVersion) {
  QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
  CBoxAnswerer box(QMessageBox::Ok);
  QTest::keyClick(m_pWindow->View(), Qt::Key_F1);
  EXPECT_TRUE(box.Answered());
  EXPECT_TRUE(box.Text().contains(QStringLiteral("Zandrel Explorer 9.8.7"))) << box.Text().toStdString();
}

TEST_F(WindowTest, ExportWritesTheSearchPictureWhereTheDialogSays) {
  UseMap(BundledMap());
  PlaceMarkers({10, 0}, {39, 29});
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("search.png"));
  ChooseFile(path);
  Action("export")->trigger();
  const QImage written(path);
  ASSERT_FALSE(written.isNull()) << "no picture at " << path.toStdString();
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), m_pWindow->ExportImage());

  // Where it cannot be written, a box says so and nothing is left behind.
  QFile plain(folder.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  ChooseFile(folder.filePath(QStringLiteral("plain/search.png")));
  CBoxAnswerer box(QMessageBox::Ok);
  Action("export")->trigger();
  EXPECT_TRUE(box.Answered());
  EXPECT_TRUE(box.Text().contains(QStringLiteral("cannot be written"))) << box.Text().toStdString();
}

}  // namespace
}  // namespace explorer_test
