// zandrel-path --animate where the file cannot be written: exit 73 when it
// cannot be made, 74 when writing it fails, and in either case nothing
// half-written left behind and the file that was there kept as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "command_run.h"
#include "scratch_directory.h"
#include "tests/support/maps/bundled_map.h"

namespace {

namespace fs = std::filesystem;

// The numbers are those of EX_CANTCREAT and EX_IOERR in sysexits.h.
constexpr int kCannotCreate = 73;
constexpr int kWriteFailed = 74;

// Lists everything under the folder at any depth, folders included, by relative name. As a set it
// compares equal whatever order the directory is read in, so a stray temporary file shows up as
// one extra name.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(entry.path().lexically_relative(folder).string());
  }
  return names;
}

// A file that cannot be opened gives an empty string, so a comparison with the old text then fails
// instead of throwing.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class AnimationRunTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(Folder() / "maps");
    m_scratch.WriteFile("a.gif", "the old animation");
  }
  [[nodiscard]] fs::path Folder() const { return m_scratch.Path(); }
  // A relative destination is resolved in the scratch directory, so "a.gif" names the old
  // animation there.
  [[nodiscard]] CommandCall Call(const std::string& destination) const {
    return {{"--map", test_map::BundledMapPath(), "--animate", destination, "16,8", "4,24"}, "", m_scratch.Path()};
  }
  CScratchDirectory m_scratch;
};

TEST_F(AnimationRunTest, ADestinationThatCannotBeMadeIs73AndLeavesNothing) {
  struct Case {
    const char* destination;
    const char* reason;
  };
  // The first destination lacks its parent folder; the second is itself a folder. Both fail before
  // any frame can be written, hence 73 and not 74.
  for (const Case& c : {Case{"missing/a.gif", "No such file or directory"}, Case{"maps", "Is a directory"}}) {
    SCOPED_TRACE(c.destination);
    const std::set<std::string> before = FilesIn(Folder());
    const CommandRun run = RunZandrelPath(Call(c.destination));
    EXPECT_EQ(run.exitCode, kCannotCreate) << run.err;
    EXPECT_NE(run.err.find(std::string("cannot write the animation '") + c.destination + "': " + c.reason),
              std::string::npos)
        << run.err;
    EXPECT_EQ(FilesIn(Folder()), before);
  }
}

TEST_F(AnimationRunTest, AFolderThatTakesNoFileOrAFileKeptFromWritingIs73) {
  // Root passes over permission bits, so without a way to drop that power both cases would succeed
  // in writing and prove nothing.
  if (!CanRunWithoutFileOverride()) GTEST_SKIP() << "root cannot be made to heed a folder's mode here";
  struct Case {
    const char* name;
    fs::perms folder;  // the folder's mode while the command runs
    fs::perms file;    // the old file's
  };
  const Case cases[] = {
      {"a folder that takes no new file", fs::perms::owner_read | fs::perms::owner_exec,
       fs::perms::owner_read | fs::perms::owner_write},
      // Its folder would let a new file take its place, but its owner
      // keeps it from being written.
      {"a file kept from writing", fs::perms::owner_all, fs::perms::owner_read | fs::perms::group_read},
  };
  const fs::path locked = Folder() / "locked";
  fs::create_directory(locked);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder has to be writable while the old file is put there; the modes under test are set
    // only afterwards, just before the run.
    fs::permissions(locked, fs::perms::owner_all);
    std::ofstream(locked / "a.gif") << "the old animation";
    fs::permissions(locked / "a.gif", c.file);
    fs::permissions(locked, c.folder);
    CommandCall call = Call("locked/a.gif");
    call.withoutFileOverride = true;
    const CommandRun run = RunZandrelPath(call);
    // Opened again as soon as the command is done, since files in a folder without write
    // permission can be neither replaced nor removed.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, kCannotCreate) << run.err;
    EXPECT_NE(run.err.find("cannot write the animation 'locked/a.gif': Permission denied"), std::string::npos)
        << run.err;
    EXPECT_EQ(Contents(locked / "a.gif"), "the old animation");
    // The mode must survive too: a file swapped for a new one with the same text would pass the
    // check above but could differ here.
    EXPECT_EQ(fs::status(locked / "a.gif").permissions() & fs::perms::all, c.file);
    EXPECT_EQ(FilesIn(locked), std::set<std::string>{"a.gif"});
    // The second case leaves the file read-only, and a round that followed could not rewrite it.
    fs::permissions(locked / "a.gif", fs::perms::owner_all);
  }
}

TEST_F(AnimationRunTest, AWriteThatFailsIs74AndKeepsTheOldFile) {
  // A full disk, as a limit on the size of the files the command writes.
  CommandCall full = Call("a.gif");
  // In bytes, and less than the animation needs, so the file can be made and the failure comes
  // partway through writing: 74, not 73.
  full.fileSizeLimit = 20000;
  const CommandRun run = RunZandrelPath(full);
  EXPECT_EQ(run.exitCode, kWriteFailed) << run.err;
  EXPECT_NE(run.err.find("cannot write the animation 'a.gif': File too large"), std::string::npos) << run.err;
  EXPECT_EQ(Contents(Folder() / "a.gif"), "the old animation");
  EXPECT_EQ(FilesIn(Folder()), (std::set<std::string>{"a.gif", "maps"})) << "a temporary file left behind";

  // A device is written to directly, and its error told.
  if (fs::exists("/dev/full")) {
    // Opening /dev/full succeeds and writing to it fails with ENOSPC, so this too is a failure to
    // write. Systems without the device skip the check.
    const CommandRun device = RunZandrelPath(Call("/dev/full"));
    EXPECT_EQ(device.exitCode, kWriteFailed) << device.err;
    EXPECT_NE(device.err.find("cannot write the animation '/dev/full': No space left on device"), std::string::npos)
        << device.err;
  }
}

TEST_F(AnimationRunTest, AWrittenFileKeepsItsModeAndItsLink) {
  // Mode 0640 is neither the 0644 a new file commonly gets nor the 0600 of mkstemp, so a
  // replacement that did not copy the mode would be noticed.
  fs::permissions(Folder() / "a.gif", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The link's target is relative to the link's own folder, so it points at the old a.gif beside
  // it.
  fs::create_symlink("a.gif", Folder() / "link.gif");
  const CommandRun run = RunZandrelPath(Call("link.gif"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(Folder() / "link.gif")) << "the link was replaced by a file";
  // The signature that opens a GIF file; finding it in a.gif shows that the output went through
  // the link to its target.
  EXPECT_EQ(Contents(Folder() / "a.gif").substr(0, 6), "GIF89a");
  EXPECT_EQ(fs::status(Folder() / "a.gif").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(FilesIn(Folder()), (std::set<std::string>{"a.gif", "link.gif", "maps"}));
}

}  // namespace
