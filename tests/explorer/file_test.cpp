// Maps saved and opened again, saves that fail, maps read only in part,
// the question before edits are lost, dropped files and the recent list.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>
#include <csignal>

#include "explorer/commands/animation_commands.h"
#include "explorer/document/example_map.h"
#include "explorer/document/map_io.h"
#include "explorer/document/recent_files.h"
#include "explorer/document/replace_map_command.h"
#include "explorer_fixture.h"

namespace explorer_test {
namespace {

// Writes larger than a few bytes fail while the object lives, as on a full
// disk. Unlike a read-only folder, this stops root as well.
class CFileSizeLimit {
 public:
  explicit CFileSizeLimit(rlim_t bytes) {
    // The whole previous limit is kept, as the destructor has to put it back for the tests that
    // follow.
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // Past the limit the system sends SIGXFSZ, which would end the tests;
    // ignored, the write fails with EFBIG instead.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_previous;
    // Only the soft limit goes down. The hard one stays, because a process without privileges may
    // raise its soft limit again up to the hard one but could never win back a lowered hard limit.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undone in the opposite order: the limit is lifted while the signal is still ignored, so at no
  // moment can a write meet the low limit with the signal's default action in force.
  ~CFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
  }
  // A copy would put the limit and the handler back a second time, possibly in the middle of
  // another object's life.
  CFileSizeLimit(const CFileSizeLimit&) = delete;
  CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

 private:
  rlimit m_previous{};
  void (*m_previousHandler)(int);
};

// A folder that takes no new file while the object lives, while the files
// in it may still be written: immutable for root, which no permission
// stops, and without write permission for anyone else.
class CClosedFolder {
 public:
  // The constructor cannot report a failure, so it leaves m_bClosed false and the test has to ask
  // Closed() before it relies on the folder.
  explicit CClosedFolder(const QString& path) : m_path(path) {
    if (::geteuid() != 0) {
      // Without write permission no entry can be added to the folder or removed from it, while
      // read and execute still let its files be listed and opened.
      m_bClosed = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
      return;
    }
    // The flags are read and set through an open descriptor of the folder. It is kept until the
    // destructor, which needs it to clear the flag again.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    // A file system that knows no such flags fails here and leaves the folder open to new files.
    if (m_fd < 0 || ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) != 0) return;
    // Added to the flags that were read, since the call that follows sets them all at once and
    // would drop the others.
    flags |= FS_IMMUTABLE_FL;
    m_bClosed = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  // The folder has to be opened up again before the scratch folder around it is deleted, or its
  // files could not be removed.
  ~CClosedFolder() {
    // A descriptor exists only on root's path, so it also tells which of the two ways of closing
    // has to be undone.
    if (m_fd >= 0) {
      int flags = 0;
      if (::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
      }
      ::close(m_fd);
    } else if (m_bClosed) {
      // Gives the owner full access instead of the earlier permissions, which were not kept.
      QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  CClosedFolder(const CClosedFolder&) = delete;
  CClosedFolder& operator=(const CClosedFolder&) = delete;
  [[nodiscard]] bool Closed() const { return m_bClosed; }

 private:
  QString m_path;
  int m_fd = -1;
  bool m_bClosed = false;
};

// The same value, 8, in each cell: a map without any floor.
MapTiles Walls() {
  MapTiles values{};
  values.fill(8);
  return values;
}

class FileTest : public ExplorerTest {
 protected:
  [[nodiscard]] QString PathOf(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
  // Goes through a click in the window, as a user's edit does, and makes sure that it changed
  // something: a click without effect would leave the later questions about unsaved edits nothing
  // to ask about.
  void Edit(MapTile tile = {20, 20}) {
    Click(tile);
    ASSERT_TRUE(m_pWindow->Document()->IsModified());
  }
  QTemporaryDir m_folder;
};

TEST_F(FileTest, SavedMapsOpenAsTheSameMap) {
  MapTiles everyTile{};
  // Runs through the values from 0 to kTileKinds - 1 again and again, so that each kind of tile is
  // written and read back.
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
    // The document starts without a path, so the path seen after the save can only come from
    // SaveTo. From the second case on, round.txt exists and is replaced.
    m_pWindow->Document()->Reset(c.values, {});
    const QString path = PathOf("round.txt");
    ASSERT_TRUE(m_pWindow->SaveTo(path));
    EXPECT_FALSE(m_pWindow->Document()->IsModified());
    EXPECT_EQ(m_pWindow->Document()->FilePath(), QFileInfo(path).absoluteFilePath());

    // 30 lines of 40 digits, nothing else.
    const QByteArray bytes = ReadBytes(path);
    // The one added to the columns is the line feed: 41 bytes in each of 30 lines, 1230 in all.
    EXPECT_EQ(bytes.size(), (kMapColumns + 1) * kMapRows);
    EXPECT_EQ(bytes.count('\n'), kMapRows);

    // The window program's reader gives the same values...
    const MapOpenResult read = OpenMapFile(path);
    ASSERT_TRUE(read.opened);
    EXPECT_EQ(read.values, c.values);
    // An empty description means that the reader had nothing to report: no digit missing and no
    // byte skipped.
    EXPECT_EQ(DescribeReading(read.report, QStringLiteral("round.txt")), QString());
    // ...and so does opening it in the window.
    m_pWindow->Document()->Reset({}, {});
    // The document was emptied just before, so the values compared next come from the file and not
    // from what was saved.
    ASSERT_TRUE(m_pWindow->LoadFile(path));
    EXPECT_EQ(m_pWindow->Document()->Values(), c.values);
    EXPECT_EQ(StatusText(), QStringLiteral("Opened round.txt."));
  }
}

TEST_F(FileTest, AFailedSaveLeavesTheOldFileAndTheEdits) {
  const QByteArray old = MapFileText(OpenMap({{1, 1}}, 3));
  WriteBytes(PathOf("old.txt"), old);
  // No path can lead through a regular file, so plain/map.txt fails for root as well.
  WriteBytes(PathOf("plain"), "a regular file, not a folder");
  struct Case {
    const char* name;
    QString path;
    rlim_t limit;       // 0: none
    const char* after;  // what the box says of the file
  };
  // In the second case the write breaks off after 100 of the map's 1230 bytes. The old file can
  // survive that only if the new text does not go straight into it.
  const Case cases[] = {
      {"a folder that is a regular file", PathOf("plain/map.txt"), 0, "No file was made."},
      {"a disk that is full for the map", PathOf("old.txt"), 100, "The file that was there is left as it was."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded again in each round, so that the document starts out unmodified and with old.txt as
    // its path.
    ASSERT_TRUE(m_pWindow->LoadFile(PathOf("old.txt")));
    Edit();
    // Set up before the save, because the box is modal and SaveTo would wait in it for an answer.
    CBoxAnswerer box(QMessageBox::Ok);
    // Starts as true, so that only SaveTo's own result can make the next check pass.
    bool saved = true;
    {
      // The limit holds for the process as a whole. It is made only for the case that needs it,
      // and the block ends it right after the save, before anything else is written.
      std::optional<CFileSizeLimit> limit;
      if (c.limit != 0) limit.emplace(c.limit);
      saved = m_pWindow->SaveTo(c.path);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(box.Answered());
    EXPECT_TRUE(box.Text().contains(QStringLiteral("cannot be written"))) << box.Text().toStdString();
    EXPECT_TRUE(box.Text().contains(QString::fromLatin1(c.after))) << box.Text().toStdString();
    EXPECT_TRUE(box.Text().endsWith(QStringLiteral("The map keeps its edits: Save As can put them elsewhere.")))
        << box.Text().toStdString();
    EXPECT_EQ(ReadBytes(PathOf("old.txt")), old);
    EXPECT_TRUE(m_pWindow->Document()->IsModified());
    EXPECT_EQ(m_pWindow->Document()->FilePath(), QFileInfo(PathOf("old.txt")).absoluteFilePath());
    // No temporary file is left beside the old one.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).size(), 2);
  }
}

TEST_F(FileTest, SavingOverAFileReadInPartAsksFirst) {
  // Ten megabytes that begin with a byte above 0x7F: "0 of 1200 digits".
  QByteArray binary(10 * 1024 * 1024, '\0');
  // The first byte is 0x80, which stops the reader before it has a single digit. As 7919 is odd,
  // the bytes then run through all 256 values over and over.
  for (qsizetype i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 7919 + 0x80) & 0xFF);
  const QByteArray whole = MapFileText(OpenMap({{2, 2}}));
  struct Case {
    const char* name;
    QByteArray bytes;
    bool asked;
  };
  // What decides is whether anything but blank space lies beyond what was read. The short map
  // holds 98 digits in its 100 bytes and is read to its end, so a save loses nothing of it, even
  // though most cells were filled in as floor.
  const Case cases[] = {
      {"a binary file", binary, true},
      {"a map and more digits after it", whole + whole, true},
      {"a whole map", whole, false},
      {"a whole map with blank lines after it", whole + "\n\n  \n", false},
      {"a short map", whole.left(100), false},  // nothing of it is left unread
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both answers are tried also where no question is expected; there they must make no
    // difference.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Save}) {
      SCOPED_TRACE(answer == QMessageBox::Save ? "replaced" : "cancelled");
      // Written anew for each answer, as the round before may have replaced it.
      WriteBytes(PathOf("part.txt"), c.bytes);
      ASSERT_TRUE(m_pWindow->LoadFile(PathOf("part.txt")));
      Edit();
      CBoxAnswerer box(answer);
      const bool saved = m_pWindow->SaveTo(PathOf("part.txt"));
      EXPECT_EQ(box.Answered(), c.asked);
      // Without a question the save goes through whatever the answer would have been; with one,
      // only Save lets it. A cancelled save must leave both the file's bytes and the edits.
      const bool replaced = !c.asked || answer == QMessageBox::Save;
      EXPECT_EQ(saved, replaced);
      if (c.asked) {
        EXPECT_TRUE(box.Text().contains(QStringLiteral("read only in part"))) << box.Text().toStdString();
      }
      // The edit makes the saved map differ from the bytes loaded, so unequal bytes show a
      // replacement even where the file was a whole map.
      EXPECT_EQ(ReadBytes(PathOf("part.txt")) == c.bytes, !replaced);
      EXPECT_EQ(m_pWindow->Document()->IsModified(), !replaced);
      // Once written whole, the file is saved over without a question.
      if (replaced) {
        Edit({21, 21});
        // Answers Cancel, so that a question asked by mistake would also make the save fail.
        CBoxAnswerer again(QMessageBox::Cancel);
        EXPECT_TRUE(m_pWindow->SaveTo(PathOf("part.txt")));
        EXPECT_FALSE(again.Answered());
      }
    }
  }
  // Saved elsewhere, the file read in part is not replaced and nothing is asked.
  WriteBytes(PathOf("part.txt"), binary.left(4096));
  ASSERT_TRUE(m_pWindow->LoadFile(PathOf("part.txt")));
  // Cancel again: the save to the other name can succeed only if nothing is asked.
  CBoxAnswerer box(QMessageBox::Cancel);
  EXPECT_TRUE(m_pWindow->SaveTo(PathOf("other.txt")));
  EXPECT_FALSE(box.Answered());
}

TEST_F(FileTest, AFolderThatTakesNoNewFileIsSavedIntoInPlaceAndSaysSo) {
  ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("closed")));
  const QString path = m_folder.filePath(QStringLiteral("closed/map.txt"));
  WriteBytes(path, MapFileText({}));
  const QString animation = m_folder.filePath(QStringLiteral("closed/map.gif"));
  WriteBytes(animation, "the old animation");
  ASSERT_TRUE(m_pWindow->LoadFile(path));
  Edit();
  const MapTiles edited = m_pWindow->Document()->Values();
  {
    // Closed only now, after both files have been made and the map has been loaded and edited.
    const CClosedFolder closed(m_folder.filePath(QStringLiteral("closed")));
    // The skip leaves the test at once; the destructor still runs and undoes whatever was done to
    // the folder.
    if (!closed.Closed()) GTEST_SKIP() << "this file system cannot close a folder to new files for this user";
    // A new file there cannot be made: the box says that none was.
    {
      CBoxAnswerer box(QMessageBox::Ok);
      EXPECT_FALSE(m_pWindow->SaveTo(m_folder.filePath(QStringLiteral("closed/new.txt"))));
      EXPECT_TRUE(box.Text().contains(QStringLiteral("\nNo file was made.\n"))) << box.Text().toStdString();
    }
    // An animation is never written in place, so that a cancel or a
    // failure half-way cannot cut the old one short.
    {
      CBoxAnswerer box(QMessageBox::Ok);
      // The file could be written, as the save below shows, yet the export has to fail: it needs a
      // new file beside the old one, and the folder takes none.
      EXPECT_FALSE(m_pWindow->AnimationCommands()->ExportTo(animation, {}));
      EXPECT_TRUE(box.Text().contains(QStringLiteral("\nThe file that was there is left as it was.")))
          << box.Text().toStdString();
    }
    CBoxAnswerer box(QMessageBox::Ok);
    // Succeeds where the new name failed, because map.txt is already there and can be written
    // without adding an entry to the folder.
    EXPECT_TRUE(m_pWindow->SaveTo(path));
    EXPECT_FALSE(box.Answered()) << box.Text().toStdString();
    EXPECT_TRUE(StatusText().contains(QStringLiteral("in place"))) << StatusText().toStdString();
  }
  EXPECT_EQ(ReadBytes(animation), QByteArray("the old animation"));
  EXPECT_EQ(ReadBytes(path), MapFileText(edited));
  EXPECT_FALSE(m_pWindow->Document()->IsModified());
  // The two are map.txt and map.gif. With hidden files counted, this also shows that neither the
  // failed attempts nor the save left a temporary file.
  EXPECT_EQ(QDir(m_folder.filePath(QStringLiteral("closed"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(FileTest, SaveAsAddsTheMapSuffixWhenNoneIsGiven) {
  struct Case {
    const char* typed;
    const char* written;
  };
  // Only a name without any suffix gets one: plain becomes plain.txt, while dotted.map keeps its
  // own.
  const Case cases[] = {{"plain", "plain.txt"}, {"dotted.map", "dotted.map"}, {"given.txt", "given.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString typed = PathOf(c.typed);
    // Takes the name by value, so that the callback holds its own copy when the dialog's event
    // loop runs it.
    QTimer::singleShot(0, [typed] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr) << "no file dialog";
      dialog->selectFile(typed);
      // Queued, so that the dialog closes after this callback has returned and not in the midst of
      // it.
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    m_pWindow->findChild<QAction*>(QStringLiteral("saveAs"))->trigger();
    EXPECT_TRUE(QFileInfo::exists(PathOf(c.written))) << c.written;
    EXPECT_EQ(m_pWindow->Document()->FilePath(), QFileInfo(PathOf(c.written)).absoluteFilePath());
  }
  // The name as typed must not exist beside the one that got the suffix.
  EXPECT_FALSE(QFileInfo::exists(PathOf("plain")));
}

TEST_F(FileTest, ASaveRemovesTheTemporariesThatAKilledSaveLeft) {
  const QString path = PathOf("map.txt");
  WriteBytes(path, MapFileText({}));
  // What a save killed half-way leaves, and files of the user's that only
  // look alike.
  const QStringList stale = {QStringLiteral(".map.txt.zandrel-saving-Ab12Cd"),
                             QStringLiteral(".map.txt.zandrel-saving-zzzzzz")};
  // Each misses the pattern of a dot, the map's name, the marker and six characters in its own
  // way: the first two lack the dot and the marker, the third belongs to another map, and the last
  // ends in eight characters.
  const QStringList kept = {QStringLiteral("map.txt.backup"), QStringLiteral("map.txt.Ab12Cd"),
                            QStringLiteral(".other.txt.zandrel-saving-Ab12Cd"),
                            QStringLiteral(".map.txt.zandrel-saving-toolong1")};
  for (const QString& name : stale + kept) WriteBytes(PathOf(name.toLatin1().constData()), "left behind");
  ASSERT_TRUE(m_pWindow->LoadFile(path));
  Edit();
  ASSERT_TRUE(m_pWindow->SaveTo(path));
  // The leftovers begin with a dot, so without the Hidden filter they would go unseen and the test
  // would pass even if they were still there.
  QStringList left = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
  // Both lists are sorted, since the folder's order and the order in which the names were put
  // together need not agree.
  left.sort();
  QStringList expected = kept;
  expected << QStringLiteral("map.txt");
  expected.sort();
  EXPECT_EQ(left, expected);
}

// Where Save As (or Export Image) proposes to write, seen in its dialog,
// which is then cancelled.
QString ProposedSave(CExplorerWindow& window, const char* action) {
  // Comes back unchanged when no dialog opens, so that the failed comparison says so.
  QString proposed = QStringLiteral("<no dialog>");
  // Set before the action is triggered, since trigger() returns only when the dialog is closed;
  // the callback runs in the dialog's event loop.
  QTimer::singleShot(0, [&proposed] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // value(0) gives an empty string where nothing is selected, while an index would run past the
    // end of the list.
    proposed = dialog->selectedFiles().value(0);
    dialog->reject();
  });
  window.findChild<QAction*>(QString::fromLatin1(action))->trigger();
  return proposed;
}

// The user's documents, where a map without a file is saved, or the home
// folder where there are none.
QString Documents() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The location may be named by the system without existing, and only a folder that is really
  // there counts.
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

TEST_F(FileTest, TheExampleOpensAsANewMapNamedAfterIt) {
  // The build tree lays the example beside the tests as beside the program.
  const QString example = ExampleMapPath(QCoreApplication::applicationDirPath());
  ASSERT_FALSE(example.isEmpty()) << "no example beside " << QCoreApplication::applicationDirPath().toStdString();
  // Kept to show at the end that neither the edit nor the proposed saves touched the installed
  // file.
  const QByteArray installed = ReadBytes(example);
  m_pWindow->findChild<QAction*>(QStringLiteral("openExample"))->trigger();
  EXPECT_EQ(m_pWindow->Document()->Values(), BundledMap());
  EXPECT_EQ(m_pWindow->Document()->FilePath(), QString()) << "the installed example is the document";
  EXPECT_EQ(m_pWindow->windowTitle(), QStringLiteral("map1.txt[*]"));
  Edit();
  // Save asks where, in the user's documents, never in the program's folder.
  EXPECT_EQ(ProposedSave(*m_pWindow, "save"), Documents() + QStringLiteral("/map1.txt"));
  // The export takes its name from the same untitled name, with the suffix changed from .txt to
  // .png.
  EXPECT_EQ(ProposedSave(*m_pWindow, "export"), Documents() + QStringLiteral("/map1.png"));
  EXPECT_EQ(ReadBytes(example), installed);
  EXPECT_TRUE(m_pWindow->Document()->IsModified());
  EXPECT_FALSE(m_pWindow->RecentFiles()->Files().contains(example));
  // A new map's Save proposes a name of its own.
  m_pWindow->Document()->Reset({}, {});
  EXPECT_EQ(ProposedSave(*m_pWindow, "saveAs"), Documents() + QStringLiteral("/untitled.txt"));

  // A start without a file, from a folder that has no map1.txt: the example, as a copy.
  const QString here = QDir::currentPath();
  // OpenStartMap looks for map1.txt in the current folder, so the test moves to one where it
  // decides whether there is such a file.
  ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
  m_pWindow->OpenStartMap();
  EXPECT_EQ(m_pWindow->Document()->Values(), BundledMap());
  EXPECT_EQ(m_pWindow->Document()->FilePath(), QString());
  EXPECT_EQ(m_pWindow->Document()->UntitledName(), QStringLiteral("map1.txt"));
  // One that has one opens that, as the file it is.
  WriteBytes(PathOf("map1.txt"), MapFileText(OpenMap({{5, 5}})));
  // The same call as before now finds the file just written. Its map differs from the bundled one,
  // so the values tell which of the two was opened.
  m_pWindow->OpenStartMap();
  EXPECT_EQ(m_pWindow->Document()->Values(), OpenMap({{5, 5}}));
  EXPECT_EQ(m_pWindow->Document()->FilePath(), QFileInfo(PathOf("map1.txt")).absoluteFilePath());
  EXPECT_EQ(ProposedSave(*m_pWindow, "saveAs"), QFileInfo(PathOf("map1.txt")).absoluteFilePath());
  // The current folder belongs to the whole process, and this one is deleted when the test ends,
  // so the tests that follow need the old one back.
  ASSERT_TRUE(QDir::setCurrent(here));
}

TEST_F(FileTest, EditsKeptAtAnEndWithoutAskingAreOfferedOnce) {
  const MapTiles onDisk = OpenMap({{2, 2}});
  // Holds what is on disk and two cells more, so the edited map and the saved one can be told
  // apart after the undo.
  const MapTiles edited = OpenMap({{2, 2}, {7, 7}, {8, 8}});
  WriteBytes(PathOf("kept.txt"), MapFileText(onDisk));
  struct Case {
    const char* name;
    QString file;  // the edited map's file; empty: a new map
    QMessageBox::StandardButton answer;
    bool restored;
  };
  const Case cases[] = {
      {"restored over its file", QFileInfo(PathOf("kept.txt")).absoluteFilePath(), QMessageBox::Yes, true},
      {"a new map restored", QString(), QMessageBox::Yes, true},
      {"discarded", QFileInfo(PathOf("kept.txt")).absoluteFilePath(), QMessageBox::Discard, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What the last run kept when it was ended from outside.
    m_pWindow->Document()->Reset(onDisk, c.file, {}, QStringLiteral("mine.txt"));
    // The stack takes ownership of the command and runs it on the push, which is what puts the
    // edited map into the document and marks it modified.
    m_pWindow->Document()->UndoStack()->push(new CReplaceMapCommand(m_pWindow->Document(), edited, QStringLiteral("edit")));
    ASSERT_TRUE(m_pWindow->Document()->IsModified());
    m_pWindow->KeepForNextStart();
    // Plays the part of a new start: the edits are gone from the window and can come back only
    // from what was kept.
    m_pWindow->Document()->Reset({}, {});
    {
      CBoxAnswerer box(c.answer);
      m_pWindow->OfferRecovery();
      ASSERT_TRUE(box.Answered());
      // The question names the map by its file, or by its untitled name where it has none, so that
      // name has to be kept along with the edits.
      EXPECT_TRUE(box.Text().contains(c.file.isEmpty() ? QStringLiteral("mine.txt") : c.file)) << box.Text().toStdString();
    }
    EXPECT_EQ(m_pWindow->Document()->Values(), c.restored ? edited : MapTiles{});
    EXPECT_EQ(m_pWindow->Document()->IsModified(), c.restored);
    if (c.restored) {
      EXPECT_EQ(m_pWindow->Document()->FilePath(), c.file);
      // The edits are one step over the file as it stands.
      m_pWindow->Document()->UndoStack()->undo();
      // One undo leads back to the file's contents, or to an empty map where there is no file. The
      // new map had begun with other cells before its edit, but only the edited state was kept.
      EXPECT_EQ(m_pWindow->Document()->Values(), c.file.isEmpty() ? MapTiles{} : onDisk);
    }
    // Offered once.
    CBoxAnswerer again(QMessageBox::Yes);
    // Would restore the edits if they were still offered. Nothing may be left after either answer,
    // Yes or Discard.
    m_pWindow->OfferRecovery();
    EXPECT_FALSE(again.Answered());
  }
  // Without unsaved edits nothing is kept.
  m_pWindow->Document()->Reset(onDisk, {});
  // The document has just been reset and so is unmodified, although the map in it is not empty:
  // what counts is the edits, not the contents.
  m_pWindow->KeepForNextStart();
  EXPECT_FALSE(QSettings().contains(QStringLiteral("recovery/map")));
}

TEST_F(FileTest, AFileNamedAtTheStartThatIsNotThereYetIsANewMapSavedThere) {
  const QString path = PathOf("fresh.txt");
  m_pWindow->OpenStartFile(path);
  EXPECT_EQ(m_pWindow->Document()->Values(), MapTiles{});
  // The path is set before any file exists, which is why the Save below can write without asking
  // where.
  EXPECT_EQ(m_pWindow->Document()->FilePath(), QFileInfo(path).absoluteFilePath());
  EXPECT_EQ(m_pWindow->windowTitle(), QStringLiteral("fresh.txt[*]"));
  EXPECT_TRUE(StatusText().contains(QStringLiteral("does not exist yet"))) << StatusText().toStdString();
  EXPECT_FALSE(QFileInfo::exists(path)) << "made before the first save";
  Edit();
  // No timer is set to answer a file dialog, as none is expected here.
  m_pWindow->findChild<QAction*>(QStringLiteral("save"))->trigger();
  EXPECT_EQ(ReadBytes(path), MapFileText(m_pWindow->Document()->Values()));
  EXPECT_FALSE(m_pWindow->Document()->IsModified());
}

TEST_F(FileTest, TheExampleIsFoundWhereAnInstallOrABuildTreePutsIt) {
  const QByteArray map = MapFileText(OpenMap({{1, 1}}));
  struct Case {
    const char* name;
    const char* program;  // the program's folder, under the scratch folder
    const char* example;  // where the example lies; empty: nowhere
    bool found;
  };
  // Both places are sought relative to the program's folder: from usr/bin one step up and into
  // share/zandrel, from build/explorer one step up and into data.
  const Case cases[] = {
      {"installed", "usr/bin", "usr/share/zandrel/map1.txt", true},
      {"a build tree", "build/explorer", "build/data/map1.txt", true},
      {"neither", "lonely/bin", "", false},
      {"a folder of that name", "odd/bin", "odd/share/zandrel/map1.txt/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QString::fromLatin1(c.program)));
    const QString example = PathOf(c.example);
    if (*c.example != '\0') {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(example).path()));
      // The slash at the end marks the case in which a folder takes the example's name; a check
      // for mere existence would accept it.
      if (example.endsWith(QLatin1Char('/'))) {
        ASSERT_TRUE(QDir().mkpath(example));
      } else {
        WriteBytes(example, map);
      }
    }
    const QString found = ExampleMapPath(PathOf(c.program));
    // The canonical path is expected, free of links and of any step such as bin/.. on the way from
    // the program's folder.
    EXPECT_EQ(found, c.found ? QFileInfo(example).canonicalFilePath() : QString());
  }
}

TEST_F(FileTest, MapsReadInPartSaySoInTheStatusBar) {
  const QByteArray rows = MapFileText(BundledMap());
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* message;  // empty: the whole map, nothing said
  };
  // Each count follows from lines of 41 bytes. Half of 1230 is 615 bytes, or 15 lines with 600
  // digits. The zero byte stands right after the first line, so 40 digits precede it and 1160
  // cells are left. Of the 30 commas only 29 are skipped, because the reading ends with the 1200th
  // digit and never gets to the last one. The accented letter follows two digits, at offset 2.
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
    // The reader's result is dropped on purpose; only the cells it fills matter here. The array
    // starts out as all floor, so cells that were not read stay that way, as they must in the
    // window.
    static_cast<void>(ReadMapFile(QFile::encodeName(PathOf("half.txt")).toStdString(), values.data()));
    EXPECT_EQ(m_pWindow->Document()->Values(), values);
  }
}

TEST_F(FileTest, FilesThatCannotBeReadChangeNothing) {
  // A map that is not empty, so that a failed load which cleared the document would be noticed.
  UseMap(OpenMap({{3, 3}}, 2));
  ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("folder")));
  // One path that does not exist and one that does but is no file must be refused alike.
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
    // Written afresh each time, since the case that answers Save leaves the edited map in it.
    WriteBytes(PathOf("asked.txt"), MapFileText({}));
    ASSERT_TRUE(m_pWindow->LoadFile(PathOf("asked.txt")));
    Edit();
    const MapTiles edited = m_pWindow->Document()->Values();
    CBoxAnswerer box(c.answer);
    m_pWindow->findChild<QAction*>(QStringLiteral("new"))->trigger();
    EXPECT_TRUE(box.Answered());
    // After Discard and after Save alike, the window holds the new map; what sets the two apart is
    // whether the file has the edit, checked below.
    EXPECT_EQ(m_pWindow->Document()->Values() != edited, c.lost);
    MapTiles onDisk{};
    static_cast<void>(ReadMapFile(QFile::encodeName(PathOf("asked.txt")).toStdString(), onDisk.data()));
    EXPECT_EQ(onDisk == edited, c.saved);
  }
  // Closing the window asks as well.
  Edit();
  {
    CBoxAnswerer box(QMessageBox::Cancel);
    // close() gives false when the window refuses, which is how the cancelled question shows to
    // the caller.
    EXPECT_FALSE(m_pWindow->close());
    EXPECT_TRUE(box.Answered());
  }
  EXPECT_TRUE(m_pWindow->isVisible());
}

// Drags `paths` over the window and drops them, the source offering
// `offered` (with Shift held, it proposes to move); whether the window took
// the drop and as what.
struct DropTaken {
  bool entered;
  bool dropped;
  Qt::DropAction action;
};
DropTaken DropFiles(QWidget* window, const QStringList& paths, Qt::DropActions offered,
                    Qt::KeyboardModifiers keys = Qt::NoModifier) {
  // The events only point to this object. It may live on the stack because sendEvent handles each
  // event before it returns.
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(10, 10), offered, &data, Qt::LeftButton, keys);
  QApplication::sendEvent(window, &enter);
  // Sent even if the window refused to be entered, so the drop has to be judged by its own handler
  // and cannot lean on the earlier refusal.
  QDropEvent drop(QPointF(10, 10), offered, &data, Qt::LeftButton, keys);
  QApplication::sendEvent(window, &drop);
  // The action is read after the window has had the event, so it is the one the window settled on
  // and not the one proposed.
  return {enter.isAccepted(), drop.isAccepted(), drop.dropAction()};
}

TEST_F(FileTest, ADroppedFileOpensAsACopyWhateverTheSourceOffers) {
  const MapTiles values = RandomWalls(20, 3);
  WriteBytes(PathOf("dropped.txt"), MapFileText(values));
  struct Case {
    const char* name;
    Qt::DropActions offered;
    Qt::KeyboardModifiers keys;
  };
  const Case cases[] = {
      {"a copy offered", Qt::CopyAction, Qt::NoModifier},
      {"a move proposed", Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier},
      {"anything offered, a move proposed", Qt::MoveAction | Qt::CopyAction | Qt::LinkAction, Qt::ShiftModifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_pWindow->Document()->Reset({}, {});
    const DropTaken taken = DropFiles(m_pWindow.get(), {PathOf("dropped.txt")}, c.offered, c.keys);
    // The map is looked at only after Settle, so the file may be opened later than the drop event
    // itself.
    Settle();
    EXPECT_TRUE(taken.entered && taken.dropped);
    EXPECT_EQ(taken.action, Qt::CopyAction) << "a source that deletes what moved would delete the map";
    EXPECT_EQ(m_pWindow->Document()->Values(), values);
    EXPECT_EQ(m_pWindow->windowTitle(), QStringLiteral("dropped.txt[*]"));
  }
  // A source that offers only to move its file is refused.
  m_pWindow->Document()->Reset({}, {});
  // The copy, the one action the window takes, is not on offer here, so it has nothing to accept.
  EXPECT_FALSE(DropFiles(m_pWindow.get(), {PathOf("dropped.txt")}, Qt::MoveAction).dropped);
  Settle();
  EXPECT_EQ(m_pWindow->Document()->Values(), MapTiles{});
  // Of several files the first opens, and the status bar says so.
  WriteBytes(PathOf("second.txt"), MapFileText({}));
  // The second file is an empty map, so the values below also show which of the two was opened.
  DropFiles(m_pWindow.get(), {PathOf("dropped.txt"), PathOf("second.txt")}, Qt::CopyAction);
  Settle();
  EXPECT_EQ(m_pWindow->Document()->Values(), values);
  EXPECT_EQ(StatusText(), QStringLiteral("Opened dropped.txt: of the 2 files dropped, only the first opens."));
}

TEST_F(FileTest, ADroppedFolderOrPictureIsRefusedBeforeItIsRead) {
  ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("maps")));
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(PathOf("picture.png")));
  // A picture by its content, whatever its name says.
  ASSERT_TRUE(picture.save(PathOf("picture.txt"), "PNG"));
  struct Case {
    const char* name;
    const char* says;
  };
  const Case cases[] = {
      {"maps", "is a folder: drop a map file."},
      {"picture.png", "is a picture (PNG image), not a map file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again in each round, so that the check for an unchanged map does not rest on the round
    // before.
    UseMap(OpenMap({{3, 3}}));
    CBoxAnswerer box(QMessageBox::Ok);
    DropFiles(m_pWindow.get(), {PathOf(c.name)}, Qt::CopyAction);
    // The refusal comes after the drop has returned, so events are processed until the box is
    // answered, for five seconds at the longest.
    QTRY_VERIFY_WITH_TIMEOUT(box.Answered(), 5000);
    EXPECT_TRUE(box.Text().endsWith(QString::fromLatin1(c.says))) << box.Text().toStdString();
    // The message must not contain this word, which reports about a reading use, as in "read only
    // in part".
    EXPECT_FALSE(box.Text().contains(QStringLiteral("read"))) << "it was read";
    EXPECT_EQ(m_pWindow->Document()->Values(), OpenMap({{3, 3}}));
    EXPECT_FALSE(m_pWindow->RecentFiles()->Files().contains(QFileInfo(PathOf(c.name)).absoluteFilePath()));
  }
}

TEST_F(FileTest, RecentFilesOfOneNameShowTheFoldersThatTellThemApart) {
  struct Case {
    const char* name;
    QStringList paths;
    QStringList labels;
  };
  const QString kEllipsis = QStringLiteral("\u2026/");
  // A name that occurs once stands alone, even beside others that clash. Otherwise folders are
  // added from the file upwards until the labels differ: in the third case both files lie in a
  // folder called same, so the one above it is shown too. Where this takes the whole folder, the
  // ellipsis goes.
  const Case cases[] = {
      {"names apart", {"/a/one.txt", "/b/two.txt"}, {"one.txt", "two.txt"}},
      {"one folder tells", {"/maps/a/map.txt", "/maps/b/map.txt", "/maps/c/other.txt"},
       {"map.txt \u2014 " + kEllipsis + "a", "map.txt \u2014 " + kEllipsis + "b", "other.txt"}},
      {"two folders tell", {"/home/x/same/map.txt", "/home/y/same/map.txt"},
       {"map.txt \u2014 " + kEllipsis + "x/same", "map.txt \u2014 " + kEllipsis + "y/same"}},
      {"the whole folder", {"/map.txt", "/home/map.txt"}, {"map.txt \u2014 /", "map.txt \u2014 /home"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RecentFileLabels(c.paths), c.labels);
  }
  // The menu shows them so.
  ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("a")));
  ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("b")));
  WriteBytes(PathOf("a/map.txt"), MapFileText({}));
  WriteBytes(PathOf("b/map.txt"), MapFileText({}));
  ASSERT_TRUE(m_pWindow->LoadFile(PathOf("a/map.txt")));
  ASSERT_TRUE(m_pWindow->LoadFile(PathOf("b/map.txt")));
  QMenu* menu = m_pWindow->findChild<QMenu*>(QStringLiteral("recentMenu"));
  ASSERT_NE(menu, nullptr);
  // The entries are brought up to date when the menu is about to show. Sending the signal does
  // that without opening a popup that would wait for a user.
  emit menu->aboutToShow();
  // Asserted, because the next lines index the list; the menu may hold more than these two
  // entries.
  ASSERT_GE(menu->actions().size(), 2);
  // The file opened last comes first, and the ampersand makes its number the key that picks it.
  EXPECT_EQ(menu->actions()[0]->text(), "&1 map.txt \u2014 " + kEllipsis + "b");
  EXPECT_EQ(menu->actions()[1]->text(), "&2 map.txt \u2014 " + kEllipsis + "a");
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
  // The old window is destroyed before this one is built, so the list can only come from what was
  // stored.
  m_pWindow = std::make_unique<CExplorerWindow>();
  EXPECT_EQ(m_pWindow->RecentFiles()->Files(), expected);
  QMenu* menu = m_pWindow->findChild<QMenu*>(QStringLiteral("recentMenu"));
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  ASSERT_GE(menu->actions().size(), 2);
  // The second entry is one.txt, the older of the two. Its map differs from the other's, so the
  // values prove which file was opened.
  menu->actions()[1]->trigger();
  EXPECT_EQ(m_pWindow->Document()->Values(), values[0]);
}

}  // namespace
}  // namespace explorer_test
