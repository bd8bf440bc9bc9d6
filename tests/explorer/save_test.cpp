// The way a save writes a file, seen through the file calls it makes: each
// call made to fail in turn leaves the old file and the edits and says
// why in the system's words; the new file reaches the disk before it
// replaces the old one, with the old one's permissions; what is no regular
// file is refused untouched; a link is written through to its target.
// The map's save, Export Image and Export Animation share the path, and
// are tried alike.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>

#include "explorer/commands/animation_commands.h"
#include "explorer/document/file_save.h"
#include "explorer/document/map_io.h"
#include "explorer_fixture.h"
#include "failing_file_calls.h"

namespace explorer_test {
namespace {

using failing_file_calls::Call;
using failing_file_calls::CallsMade;
using failing_file_calls::CFailure;
using failing_file_calls::CShortWrites;
using failing_file_calls::MadeCall;

// These tests drive the window's own write functions against real files in a temporary folder,
// while failing_file_calls logs the file calls and makes chosen ones fail. A test puts a file in
// place, opens and edits a map where the edits matter, calls Write, then compares bytes,
// permissions, folder listing or the document's state with what they should be. The call log is
// shared by the whole program, so a test that reads it clears it just before the write.
constexpr mode_t kModeBits = 07777;

mode_t ModeOf(const QString& path) {
  struct stat status {};
  // lstat does not follow a link, so a link reports its own type, S_IFLNK, and not its target's. A
  // path that cannot be looked up, such as a missing file, gives 0.
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// The umask while the object lives.
class CUmask {
 public:
  // umask sets the new mask and returns the old one in a single call. The mask belongs to the
  // whole process, so without the destructor it would leak into later cases and tests.
  explicit CUmask(mode_t mask) : m_previous(::umask(mask)) {}
  ~CUmask() { ::umask(m_previous); }
  CUmask(const CUmask&) = delete;
  CUmask& operator=(const CUmask&) = delete;

 private:
  mode_t m_previous;
};

// Everything the explorer writes: the map (Save), the picture (Export
// Image) and the animation (Export Animation), whose frames go to the file
// as they are made.
enum class What { kMap, kPicture, kAnimation };
// The map must stay first: in TheNewFileReachesTheDiskBeforeItReplacesTheOld its round leaves
// behind the map.txt that the two export rounds then open.
const What kEverything[] = {What::kMap, What::kPicture, What::kAnimation};
const char* NameOf(What what) {
  switch (what) {
    case What::kMap:
      return "the map";
    case What::kPicture:
      return "the picture";
    case What::kAnimation:
      return "the animation";
  }
  return "?";
}
// `base` with the suffix of what is written.
QString NamedFor(What what, const char* base) {
  const char* suffix = what == What::kMap ? ".txt" : what == What::kPicture ? ".png" : ".gif";
  return QString::fromLatin1(base) + QString::fromLatin1(suffix);
}

class SaveTest : public ExplorerTest {
 protected:
  void SetUp() override {
    ExplorerTest::SetUp();
    failing_file_calls::ForgetCalls();
  }
  [[nodiscard]] QString PathOf(const QString& name) const { return m_folder.filePath(name); }
  // The map from a file of its own, then one tile painted: a wall on
  // floor, floor on a wall.
  void OpenAndEdit(const QString& path) {
    ASSERT_TRUE(m_pWindow->LoadFile(path));
    Edit();
  }
  void Edit() {
    const MapTile tile{20, 20};
    // The button depends on what the tile holds, so the click changes it in either case. Painting
    // a tile with its own value would be no edit for the tests to look for.
    Click(tile, m_pWindow->Document()->Value(tile) == kFloorTile ? Qt::LeftButton : Qt::RightButton);
    ASSERT_TRUE(m_pWindow->Document()->IsModified());
  }
  bool Write(What what, const QString& path) {
    switch (what) {
      case What::kMap:
        return m_pWindow->SaveTo(path);
      case What::kPicture:
        return m_pWindow->ExportTo(path);
      case What::kAnimation:
        return m_pWindow->AnimationCommands()->ExportTo(path, {});
    }
    // Reached only by a value outside the enumeration; every enumerator returns above.
    return false;
  }
  // Everything in the folder, hidden files too.
  [[nodiscard]] QStringList FolderEntries(const QString& folder = {}) const {
    // QDir::System is needed for pipes, devices and links that point nowhere, which entryList
    // otherwise leaves out. An empty `folder` means the test's own; subfolders are named but not
    // entered.
    QStringList entries = QDir(folder.isEmpty() ? m_folder.path() : folder)
                              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
  }
  QTemporaryDir m_folder;
};

TEST_F(SaveTest, EveryFailingCallLeavesTheOldFileAndTheEditsAndSaysWhy) {
  struct Case {
    const char* name;
    Call call;
    int error;
    int skip;                  // calls of that kind that succeed first
    std::size_t shortWrites;   // 0: writes take all they are given
  };
  // With skip 0 the first call of the kind fails. In the third case writes take at most 100 bytes
  // and two succeed, so up to 200 bytes are in the temporary when the third write meets ENOSPC.
  // What is written must therefore be longer than that, or the failure is never reached.
  const Case cases[] = {
      {"no temporary can be made", Call::kOpen, EMFILE, 0, 0},
      {"the disk is full", Call::kWrite, ENOSPC, 0, 0},
      {"the disk fills after a part", Call::kWrite, ENOSPC, 2, 100},
      {"the permissions cannot be given", Call::kChangeMode, EPERM, 0, 0},
      {"the data cannot reach the disk", Call::kSync, EIO, 0, 0},
      {"the close reports a lost write", Call::kClose, EIO, 0, 0},
      {"the rename fails", Call::kRename, EXDEV, 0, 0},
  };
  for (const What what : kEverything) {
    SCOPED_TRACE(NameOf(what));
    const QString path = PathOf(NamedFor(what, "old"));
    // The map's old file has to be a map that loads, since each case opens it again. The exports
    // never read theirs, so any bytes will do for comparing.
    const QByteArray old = what == What::kMap ? MapFileText(OpenMap({{1, 1}}, 3)) : QByteArray("an old picture");
    ASSERT_NO_FATAL_FAILURE(WriteBytes(path, old));
    // This is 0400 + 0200 + 0040 = 0640, a mode that a new file gets under neither umask 022
    // (0644) nor 077 (0600), so lost permissions would show.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString map = PathOf(QStringLiteral("map.txt"));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(map, MapFileText({})));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Loading comes before any failure is set, so only the write meets it. Each case can load
      // the same file again because the failed write before it must have left it whole.
      ASSERT_NO_FATAL_FAILURE(OpenAndEdit(what == What::kMap ? path : map));
      const MapTiles edited = m_pWindow->Document()->Values();
      const QStringList before = FolderEntries();
      CBoxAnswerer box(QMessageBox::Ok);
      bool written = true;
      {
        // Both objects end with this block, so the checks that follow read the files through calls
        // that work again. The optional stays empty where writes are not to be cut short.
        std::optional<CShortWrites> shortWrites;
        if (c.shortWrites != 0) shortWrites.emplace(c.shortWrites);
        const CFailure failure(c.call, c.error, c.skip);
        written = Write(what, path);
      }
      EXPECT_FALSE(written);
      ASSERT_TRUE(box.Answered()) << "nothing was said";
      const std::string text = box.Text().toStdString();
      // strerror answers in the locale's encoding, hence fromLocal8Bit.
      const QString reason = QString::fromLocal8Bit(std::strerror(c.error));
      EXPECT_TRUE(box.Text().contains(QStringLiteral("cannot be written: %1.").arg(reason))) << text;
      EXPECT_FALSE(box.Text().contains(QStringLiteral("Unknown error"))) << text;
      EXPECT_TRUE(box.Text().contains(QStringLiteral("The file that was there is left as it was."))) << text;
      // Comparing the two truth values checks both ways: a failed save must say this, and a failed
      // export must not.
      EXPECT_EQ(box.Text().contains(QStringLiteral("The map keeps its edits")), what == What::kMap) << text;
      EXPECT_EQ(ReadBytes(path), old);
      EXPECT_EQ(ModeOf(path) & kModeBits, 0640u);
      EXPECT_EQ(FolderEntries(), before) << "a temporary was left behind";
      EXPECT_TRUE(m_pWindow->Document()->IsModified());
      EXPECT_EQ(m_pWindow->Document()->Values(), edited);
    }
  }
}

TEST_F(SaveTest, TheNewFileReachesTheDiskBeforeItReplacesTheOld) {
  for (const What what : kEverything) {
    SCOPED_TRACE(NameOf(what));
    const QString path = PathOf(NamedFor(what, "map"));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(path, "old"));
    ASSERT_NO_FATAL_FAILURE(OpenAndEdit(what == What::kMap ? path : PathOf(QStringLiteral("map.txt"))));
    // Writing the old file and loading the map may have left calls in the log. Without this the
    // first open found below need not be the temporary.
    failing_file_calls::ForgetCalls();
    ASSERT_TRUE(Write(what, path));
    const std::vector<MadeCall>& calls = CallsMade();
    // The temporary is the first file opened, beside the file.
    const auto opened = std::find_if(calls.begin(), calls.end(), [](const MadeCall& c) { return c.call == Call::kOpen; });
    ASSERT_NE(opened, calls.end());
    const QString temporary = QString::fromStdString(opened->path);
    // A rename works only within one file system, and the same folder ensures that; across two it
    // fails with EXDEV.
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), QFileInfo(path).absolutePath());
    EXPECT_TRUE(QDir::match(SaveTemporaryPattern(QFileInfo(path).fileName()), QFileInfo(temporary).fileName()))
        << temporary.toStdString();
    // Searches from the end and gives the index of the last such call on that path, or -1 if there
    // is none. With writes at 1 and 2, a sync at 3 and another write at 4, it gives 4 for the
    // write, so the sync check fails as it should.
    const auto last = [&](Call call, const std::string& on) {
      for (std::size_t i = calls.size(); i-- > 0;) {
        if (calls[i].call == call && calls[i].path == on) return static_cast<std::ptrdiff_t>(i);
      }
      return std::ptrdiff_t{-1};
    };
    const std::string t = temporary.toStdString();
    const std::ptrdiff_t wrote = last(Call::kWrite, t), synced = last(Call::kSync, t), closed = last(Call::kClose, t),
                         renamed = last(Call::kRename, t);
    // Without this, a log with no write would give -1, and any sync at all would pass as coming
    // later.
    ASSERT_GE(wrote, 0) << "nothing written to the temporary";
    EXPECT_GT(synced, wrote) << "the temporary is not synced after it is written";
    EXPECT_GT(closed, synced);
    // This has to stop the test, as `renamed` is an index on the next line. Since `closed` is at
    // least -1, passing here means `renamed` is at least 0.
    ASSERT_GT(renamed, closed) << "the temporary is not renamed once closed";
    EXPECT_EQ(calls[static_cast<std::size_t>(renamed)].to, QFileInfo(path).absoluteFilePath().toStdString());
    EXPECT_NE(ReadBytes(path), QByteArray("old"));
    EXPECT_EQ(FolderEntries().filter(QStringLiteral("zandrel-saving")), QStringList());
  }
}

TEST_F(SaveTest, TheOldPermissionsStayAndANewFileHasWhatTheUmaskGives) {
  struct Case {
    const char* name;
    mode_t old;   // 0: no file there before
    mode_t mask;  // the umask
    mode_t after;
  };
  // A new file starts from 0666 less the mask: 0666 without 022 is 0644, without 077 it is 0600.
  // The old modes are paired with masks that would mostly cut them, such as 0640 under 077, which
  // would become 0600 if the mask were applied.
  const Case cases[] = {
      {"private", 0600, 022, 0600},
      {"shared with the group", 0640, 077, 0640},
      {"everyone may write", 0666, 022, 0666},
      {"runnable", 0755, 077, 0755},
      {"new, umask 022", 0, 022, 0644},
      {"new, umask 077", 0, 077, 0600},
  };
  for (const What what : kEverything) {
    SCOPED_TRACE(NameOf(what));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const QString path = PathOf(NamedFor(what, "kept"));
      // All cases share one path, so the file of the case before must go. Removing a file that is
      // not there merely returns false.
      QFile::remove(path);
      if (c.old != 0) {
        ASSERT_NO_FATAL_FAILURE(WriteBytes(path, "old"));
        // The mask does not touch chmod, whereas a mode given at creation would be cut by it.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.old), 0);
      }
      const CUmask mask(c.mask);
      ASSERT_TRUE(Write(what, path));
      EXPECT_EQ(ModeOf(path) & kModeBits, c.after);
      EXPECT_TRUE(S_ISREG(ModeOf(path)));
    }
  }
}

TEST_F(SaveTest, ADestinationThatIsNoRegularFileIsRefusedUntouched) {
  ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("folder.txt")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf(QStringLiteral("pipe.txt"))).constData(), 0600), 0);
  // A reader is there all along, so that a broken refusal that opens the
  // pipe to write does not wait for one.
  const int reader = ::open(QFile::encodeName(PathOf(QStringLiteral("pipe.txt"))).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // A device of the test's own: like /dev/null, in the test's folder, so
  // that a broken refusal replaces nothing of the system's.
  const bool device =
      ::mknod(QFile::encodeName(PathOf(QStringLiteral("device.txt"))).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  ASSERT_TRUE(QFile::link(QStringLiteral("pipe.txt"), PathOf(QStringLiteral("link-to-pipe.txt"))));
  struct Case {
    const char* name;
    const char* reason;
    mode_t type;  // the node's type, as it must stay
  };
  const Case cases[] = {
      {"folder.txt", "it is a folder", S_IFDIR},
      {"pipe.txt", "it is a pipe (FIFO), not a regular file", S_IFIFO},
      {"device.txt", "it is a device, not a regular file", S_IFCHR},
      {"link-to-pipe.txt", "it is a pipe (FIFO), not a regular file", S_IFLNK},
  };
  const QString map = PathOf(QStringLiteral("map.txt"));
  ASSERT_NO_FATAL_FAILURE(WriteBytes(map, MapFileText({})));
  for (const What what : kEverything) {
    SCOPED_TRACE(NameOf(what));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Making a device node usually takes privileges. Lacking them fails this case, but the
      // others still run.
      if (c.type == S_IFCHR && !device) {
        ADD_FAILURE() << "no device could be made here (mknod: " << std::strerror(errno) << ")";
        continue;
      }
      ASSERT_NO_FATAL_FAILURE(OpenAndEdit(map));
      const QString path = PathOf(QString::fromLatin1(c.name));
      CBoxAnswerer box(QMessageBox::Ok);
      failing_file_calls::ForgetCalls();
      EXPECT_FALSE(Write(what, path));
      EXPECT_TRUE(box.Text().contains(QStringLiteral("cannot be written: %1.").arg(QString::fromLatin1(c.reason))))
          << box.Text().toStdString();
      EXPECT_TRUE(box.Text().contains(QStringLiteral("Nothing was written to it."))) << box.Text().toStdString();
      // The streamed text is evaluated only when the check fails, so the index into the log is
      // never used on an empty one.
      EXPECT_TRUE(CallsMade().empty()) << "the refusal came after " << failing_file_calls::CallName(CallsMade()[0].call);
      // For the link this looks at the link itself, which must remain one, although the reason
      // shown names the pipe behind it.
      EXPECT_EQ(ModeOf(path) & S_IFMT, c.type);
      // A refused save must not move the document to the refused path.
      EXPECT_EQ(m_pWindow->Document()->FilePath(), QFileInfo(map).absoluteFilePath());
      EXPECT_TRUE(m_pWindow->Document()->IsModified());
    }
  }
  ::close(reader);
}

TEST_F(SaveTest, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
  ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("elsewhere")));
  struct Case {
    const char* name;
    QString link;
    QString points;  // what the link holds
    QString target;  // where the map must land
  };
  // The first and third cases land in the same target.txt. The third loads what the first saved,
  // and Edit flips the same tile back, so it still has a change to write.
  const Case cases[] = {
      {"a link beside its target", PathOf(QStringLiteral("link.txt")), QStringLiteral("target.txt"),
       PathOf(QStringLiteral("target.txt"))},
      {"a link into another folder", PathOf(QStringLiteral("away.txt")), PathOf(QStringLiteral("elsewhere/map.txt")),
       PathOf(QStringLiteral("elsewhere/map.txt"))},
      {"a link to a link", PathOf(QStringLiteral("second.txt")), QStringLiteral("link.txt"),
       PathOf(QStringLiteral("target.txt"))},
      {"a link to no file yet", PathOf(QStringLiteral("dangling.txt")), QStringLiteral("elsewhere/new.txt"),
       PathOf(QStringLiteral("elsewhere/new.txt"))},
  };
  const QByteArray old = MapFileText(OpenMap({{4, 4}}));
  ASSERT_NO_FATAL_FAILURE(WriteBytes(PathOf(QStringLiteral("target.txt")), old));
  ASSERT_NO_FATAL_FAILURE(WriteBytes(PathOf(QStringLiteral("elsewhere/map.txt")), old));
  ASSERT_EQ(::chmod(QFile::encodeName(PathOf(QStringLiteral("target.txt"))).constData(), 0640), 0);
  for (const Case& c : cases) ASSERT_TRUE(QFile::link(c.points, c.link)) << c.name;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool existed = QFileInfo::exists(c.target);
    if (existed) {
      ASSERT_NO_FATAL_FAILURE(OpenAndEdit(c.link));
    } else {
      // The dangling link has no map behind it to load, so the document is opened by another way
      // than LoadFile.
      m_pWindow->OpenStartFile(c.link);
      ASSERT_NO_FATAL_FAILURE(Edit());
    }
    const mode_t mode = ModeOf(c.target);
    ASSERT_TRUE(m_pWindow->SaveTo(c.link));
    EXPECT_TRUE(QFileInfo(c.link).isSymLink()) << "the link became a file";
    // symLinkTarget gives an absolute path one step on, so what the link holds is first made
    // absolute from the link's folder. For second.txt that is link.txt, not target.txt.
    EXPECT_EQ(QFile::symLinkTarget(c.link), QDir::cleanPath(QDir(QFileInfo(c.link).absolutePath()).absoluteFilePath(c.points)))
        << "the link points elsewhere";
    EXPECT_EQ(ReadBytes(c.target), MapFileText(m_pWindow->Document()->Values()));
    if (existed) {
      EXPECT_EQ(ModeOf(c.target) & kModeBits, mode & kModeBits);
    }
    // The document stays at the link's path and does not take the target's.
    EXPECT_EQ(m_pWindow->Document()->FilePath(), QFileInfo(c.link).absoluteFilePath());
    EXPECT_FALSE(m_pWindow->Document()->IsModified());
  }
  // The exports go through a link alike.
  struct Export {
    What what;
    QByteArray starts;  // the format's signature
  };
  for (const Export& e : {Export{What::kPicture, QByteArray("\x89PNG")}, Export{What::kAnimation, "GIF89a"}}) {
    SCOPED_TRACE(NameOf(e.what));
    const QString target = PathOf(NamedFor(e.what, "elsewhere/exported"));
    const QString link = PathOf(NamedFor(e.what, "exported"));
    ASSERT_NO_FATAL_FAILURE(WriteBytes(target, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(Write(e.what, link));
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link became a file";
    EXPECT_TRUE(ReadBytes(target).startsWith(e.starts)) << ReadBytes(target).left(8).toHex().toStdString();
    EXPECT_EQ(ModeOf(target) & kModeBits, 0640u);
  }
  EXPECT_EQ(FolderEntries().filter(QStringLiteral("zandrel-saving")), QStringList());
  // A listing does not enter subfolders, so this one, where several targets lie, is looked at
  // separately.
  EXPECT_EQ(FolderEntries(PathOf(QStringLiteral("elsewhere"))).filter(QStringLiteral("zandrel-saving")), QStringList());
}

}  // namespace
}  // namespace explorer_test
