// Maps saved and opened again, saves that fail, maps read only in part,
// the question before edits are lost, dropped files and the recent list.

#include <sys/resource.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>
#include <csignal>

#include "explorer/map_io.h"
#include "explorer/recent_files.h"
#include "explorer_fixture.h"

namespace explorer_test {
namespace {

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Writes larger than a few bytes fail while the object lives, as on a full
// disk. Unlike a read-only folder, this stops root as well.
class CFileSizeLimit {
 public:
  explicit CFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // Past the limit the system sends SIGXFSZ, which would end the tests;
    // ignored, the write fails with EFBIG instead.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_previous;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~CFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
  }
  CFileSizeLimit(const CFileSizeLimit&) = delete;
  CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

 private:
  rlimit m_previous{};
  void (*m_previousHandler)(int);
};

MapTiles Walls() {
  MapTiles values{};
  values.fill(8);
  return values;
}

class FileTest : public ExplorerTest {
 protected:
  [[nodiscard]] QString PathOf(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
  void Edit() {
    Click({20, 20});
    ASSERT_TRUE(m_pWindow->Document()->IsModified());
  }
  QTemporaryDir m_folder;
};

TEST_F(FileTest, SavedMapsOpenAsTheSameMap) {
  MapTiles everyTile{};
  for (std::size_t i = 0; i < everyTile.size(); ++i) everyTile[i] = static_cast<std::int32_t>(i % kTileKinds);
  struct Case {
    const char* name;
    MapTiles values;
  };
  const Case cases[] = {
      {"all floor", {}},
      {"every tile value", everyTile},
      {"the bundled map", BundledMap()},
      {"random walls", RandomWalls(35, 4711)},
      {"walls only", Walls()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_pWindow->Document()->Reset(c.values, {});
    const QString path = PathOf("round.txt");
    ASSERT_TRUE(m_pWindow->SaveTo(path));
    EXPECT_FALSE(m_pWindow->Document()->IsModified());
    EXPECT_EQ(m_pWindow->Document()->FilePath(), QFileInfo(path).absoluteFilePath());

    // 30 lines of 40 digits, nothing else.
    const QByteArray bytes = ReadBytes(path);
    EXPECT_EQ(bytes.size(), (kMapColumns + 1) * kMapRows);
    EXPECT_EQ(bytes.count('\n'), kMapRows);

    // The window program's reader gives the same values...
    const MapOpenResult read = OpenMapFile(path);
    ASSERT_TRUE(read.opened);
    EXPECT_EQ(read.values, c.values);
    EXPECT_EQ(DescribeReading(read.report, QStringLiteral("round.txt")), QString());
    // ...and so does opening it in the window.
    m_pWindow->Document()->Reset({}, {});
    ASSERT_TRUE(m_pWindow->LoadFile(path));
    EXPECT_EQ(m_pWindow->Document()->Values(), c.values);
    EXPECT_EQ(StatusText(), QStringLiteral("Opened round.txt."));
  }
}

TEST_F(FileTest, AFailedSaveLeavesTheOldFileAndTheEdits) {
  const QByteArray old = MapFileText(OpenMap({{1, 1}}, 3));
  WriteBytes(PathOf("old.txt"), old);
  WriteBytes(PathOf("plain"), "a regular file, not a folder");
  struct Case {
    const char* name;
    QString path;
    rlim_t limit;  // 0: none
  };
  const Case cases[] = {
      {"a folder that is a regular file", PathOf("plain/map.txt"), 0},
      {"a disk that is full for the map", PathOf("old.txt"), 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_pWindow->LoadFile(PathOf("old.txt")));
    Edit();
    CBoxAnswerer box(QMessageBox::Ok);
    bool saved = true;
    {
      std::optional<CFileSizeLimit> limit;
      if (c.limit != 0) limit.emplace(c.limit);
      saved = m_pWindow->SaveTo(c.path);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(box.Answered());
    EXPECT_TRUE(box.Text().contains(QStringLiteral("cannot be written"))) << box.Text().toStdString();
    EXPECT_EQ(ReadBytes(PathOf("old.txt")), old);
    EXPECT_TRUE(m_pWindow->Document()->IsModified());
    EXPECT_EQ(m_pWindow->Document()->FilePath(), QFileInfo(PathOf("old.txt")).absoluteFilePath());
    // No temporary file is left beside the old one.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).size(), 2);
  }
}

TEST_F(FileTest, MapsReadInPartSaySoInTheStatusBar) {
  const QByteArray rows = MapFileText(BundledMap());
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* message;  // empty: the whole map, nothing said
  };
  const Case cases[] = {
      {"a whole map", rows, ""},
      {"half the rows", rows.left(rows.size() / 2),
       "half.txt: read 600 of 1200 digits: the file ended; the other 600 cells are floor."},
      {"a zero byte", rows.left(41) + QByteArray(1, '\0') + rows.mid(41),
       "half.txt: read 40 of 1200 digits: a zero byte at offset 41 ended the reading; the other 1160 cells are "
       "floor."},
      {"commas between digits", QByteArray(rows).replace('\n', ','),
       "half.txt: read 1200 of 1200 digits: 29 bytes that are no digits were skipped."},
      {"an accented letter", QByteArray("12\xE9") + rows,
       "half.txt: read 2 of 1200 digits: a byte above 0x7F at offset 2 ended the reading; the other 1198 "
       "cells are floor."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(PathOf("half.txt"), c.bytes);
    ASSERT_TRUE(m_pWindow->LoadFile(PathOf("half.txt")));
    const QString expected = *c.message == '\0' ? QStringLiteral("Opened half.txt.") : QString::fromUtf8(c.message);
    EXPECT_EQ(StatusText(), expected);
    // What was read is there, the rest is floor.
    MapTiles values{};
    static_cast<void>(ReadMapFile(QFile::encodeName(PathOf("half.txt")).toStdString(), values.data()));
    EXPECT_EQ(m_pWindow->Document()->Values(), values);
  }
}

TEST_F(FileTest, FilesThatCannotBeReadChangeNothing) {
  UseMap(OpenMap({{3, 3}}, 2));
  ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("folder")));
  for (const char* name : {"missing.txt", "folder"}) {
    SCOPED_TRACE(name);
    CBoxAnswerer box(QMessageBox::Ok);
    EXPECT_FALSE(m_pWindow->LoadFile(PathOf(name)));
    EXPECT_TRUE(box.Answered());
    EXPECT_TRUE(box.Text().contains(QStringLiteral("cannot be opened"))) << box.Text().toStdString();
    EXPECT_EQ(m_pWindow->Document()->Values(), OpenMap({{3, 3}}, 2));
    EXPECT_FALSE(m_pWindow->RecentFiles()->Files().contains(QFileInfo(PathOf(name)).absoluteFilePath()));
  }
}

TEST_F(FileTest, UnsavedEditsAreAskedAboutBeforeTheyGo) {
  struct Case {
    const char* name;
    QMessageBox::StandardButton answer;
    bool lost;   // the edit is gone afterwards
    bool saved;  // and was written first
  };
  const Case cases[] = {
      {"cancel keeps the edit", QMessageBox::Cancel, false, false},
      {"discard drops it", QMessageBox::Discard, true, false},
      {"save writes it first", QMessageBox::Save, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(PathOf("asked.txt"), MapFileText({}));
    ASSERT_TRUE(m_pWindow->LoadFile(PathOf("asked.txt")));
    Edit();
    const MapTiles edited = m_pWindow->Document()->Values();
    CBoxAnswerer box(c.answer);
    m_pWindow->findChild<QAction*>(QStringLiteral("new"))->trigger();
    EXPECT_TRUE(box.Answered());
    EXPECT_EQ(m_pWindow->Document()->Values() != edited, c.lost);
    MapTiles onDisk{};
    static_cast<void>(ReadMapFile(QFile::encodeName(PathOf("asked.txt")).toStdString(), onDisk.data()));
    EXPECT_EQ(onDisk == edited, c.saved);
  }
  // Closing the window asks as well.
  Edit();
  {
    CBoxAnswerer box(QMessageBox::Cancel);
    EXPECT_FALSE(m_pWindow->close());
    EXPECT_TRUE(box.Answered());
  }
  EXPECT_TRUE(m_pWindow->isVisible());
}

TEST_F(FileTest, ADroppedFileOpens) {
  const MapTiles values = RandomWalls(20, 3);
  WriteBytes(PathOf("dropped.txt"), MapFileText(values));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(PathOf("dropped.txt"))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(m_pWindow.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(m_pWindow.get(), &drop);
  Settle();
  EXPECT_EQ(m_pWindow->Document()->Values(), values);
  EXPECT_EQ(m_pWindow->windowTitle(), QStringLiteral("dropped.txt[*]"));
}

TEST_F(FileTest, RecentFilesAreKeptNewestFirstAndReopen) {
  const MapTiles values[] = {OpenMap({{1, 1}}), OpenMap({{2, 2}})};
  WriteBytes(PathOf("one.txt"), MapFileText(values[0]));
  WriteBytes(PathOf("two.txt"), MapFileText(values[1]));
  ASSERT_TRUE(m_pWindow->LoadFile(PathOf("one.txt")));
  ASSERT_TRUE(m_pWindow->LoadFile(PathOf("two.txt")));
  const QStringList expected = {QFileInfo(PathOf("two.txt")).absoluteFilePath(),
                                QFileInfo(PathOf("one.txt")).absoluteFilePath()};
  EXPECT_EQ(m_pWindow->RecentFiles()->Files(), expected);

  // A new window finds them in the settings; its menu opens the older one.
  m_pWindow.reset();
  m_pWindow = std::make_unique<CExplorerWindow>();
  EXPECT_EQ(m_pWindow->RecentFiles()->Files(), expected);
  QMenu* menu = m_pWindow->findChild<QMenu*>(QStringLiteral("recentMenu"));
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  ASSERT_GE(menu->actions().size(), 2);
  menu->actions()[1]->trigger();
  EXPECT_EQ(m_pWindow->Document()->Values(), values[0]);
}

}  // namespace
}  // namespace explorer_test
