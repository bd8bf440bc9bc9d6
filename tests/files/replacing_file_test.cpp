// A replacing file seen through the file calls it makes, under the rules
// the path command writes with (a device or a pipe written as it stands):
// each call made to fail in turn, at the start, part-way through a stream
// or at the commit, leaves what was there and no temporary, and keeps the
// system's reason; a stream reaches the disk as it is written, not at the
// end; what is no regular file is written directly or refused as the rules
// say; a temporary that a living writer holds is not taken for one left
// behind.

#include "files/replacing_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "failing_file_calls.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using failing_file_calls::Call;
using failing_file_calls::CFailure;

constexpr ReplaceRules kCommandRules{SpecialDestination::kWriteDirectly, ClosedFolder::kFail};
constexpr ReplaceRules kDocumentRules{SpecialDestination::kRefuse, ClosedFolder::kFail};
constexpr mode_t kModeBits = 07777;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

// Bytes that no two places of a stream share, so that a piece written
// twice or left out shows.
std::string Stream(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 8);
  return bytes;
}

// Writes `bytes` in pieces of `piece`, as an encoder hands them on; false
// at the first refused.
bool WriteInPieces(CReplacingFile& file, const std::string& bytes, std::size_t piece) {
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    if (!file.Write(bytes.data() + at, std::min(piece, bytes.size() - at))) return false;
  }
  return true;
}

class ReplacingFileTest : public testing::Test {
 protected:
  void SetUp() override { failing_file_calls::ForgetCalls(); }
  [[nodiscard]] fs::path PathOf(const char* name) const { return fs::path(m_scratch.Path()) / name; }
  [[nodiscard]] std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_scratch.Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  CScratchDirectory m_scratch;
};

TEST_F(ReplacingFileTest, EveryFailingCallLeavesWhatWasThereAndKeepsTheReason) {
  // Where the failure shows: the call that returns false.
  enum class Step { kOpen, kWrite, kCommit };
  struct Case {
    const char* name;
    Call call;
    int error;
    int skip;  // calls of that kind that succeed first
    Step fails;
  };
  const Case cases[] = {
      {"no temporary can be made", Call::kOpen, EMFILE, 0, Step::kOpen},
      {"the disk is full at once", Call::kWrite, ENOSPC, 0, Step::kWrite},
      {"the disk fills part-way through", Call::kWrite, ENOSPC, 1, Step::kWrite},
      {"the permissions cannot be given", Call::kChangeMode, EPERM, 0, Step::kCommit},
      {"the data cannot reach the disk", Call::kSync, EIO, 0, Step::kCommit},
      {"the close reports a lost write", Call::kClose, EIO, 0, Step::kCommit},
      {"the rename fails", Call::kRename, EXDEV, 0, Step::kCommit},
  };
  // More than the writer holds at once, so that it writes part-way.
  const std::string stream = Stream(std::size_t{1} << 20);
  const fs::path path = PathOf("old.gif");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_scratch.WriteFile("old.gif", "the old animation");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::set<std::string> before = Entries();
    std::optional<Step> failed;
    {
      const CFailure failure(c.call, c.error, c.skip);
      CReplacingFile file(path.string(), kCommandRules);
      if (!file.Open()) {
        failed = Step::kOpen;
      } else if (!WriteInPieces(file, stream, 1000)) {
        failed = Step::kWrite;
      } else if (!file.Commit()) {
        failed = Step::kCommit;
      }
      EXPECT_EQ(file.Error(), c.error) << file.Reason();
      EXPECT_EQ(file.Reason(), std::strerror(c.error));
      EXPECT_EQ(file.Refused(), Refusal::kNone);
    }
    EXPECT_EQ(failed, c.fails);
    EXPECT_EQ(Contents(path), "the old animation");
    EXPECT_EQ(ModeOf(path) & kModeBits, 0640u);
    EXPECT_EQ(Entries(), before) << "a temporary was left behind";
  }
}

TEST_F(ReplacingFileTest, AStreamReachesTheDiskAsItIsWrittenAndOnlyTheCommitPutsItInPlace) {
  m_scratch.WriteFile("a.gif", "the old animation");
  const std::string stream = Stream(std::size_t{1} << 20);
  CReplacingFile file(PathOf("a.gif").string(), kCommandRules);
  ASSERT_TRUE(file.Open());
  ASSERT_TRUE(WriteInPieces(file, stream, 100));
  std::optional<fs::path> temporary;
  for (const std::string& name : Entries()) {
    if (name != "a.gif") temporary = PathOf(name.c_str());
  }
  ASSERT_TRUE(temporary.has_value()) << "no temporary beside the file";
  EXPECT_GE(fs::file_size(*temporary), stream.size() / 2) << "the stream is held in memory, not written";
  EXPECT_EQ(Contents(PathOf("a.gif")), "the old animation") << "the file was replaced before the commit";
  ASSERT_TRUE(file.Commit()) << file.Reason();
  EXPECT_TRUE(Contents(PathOf("a.gif")) == stream);
  EXPECT_EQ(Entries(), std::set<std::string>{"a.gif"});
}

TEST_F(ReplacingFileTest, WhatIsNoRegularFileIsWrittenDirectlyOrRefusedAsTheRulesSay) {
  ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
  // A reader is there all along, so that the writer's open does not wait.
  const int reader = ::open(PathOf("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  fs::create_directory(PathOf("folder"));
  fs::create_symlink("loop", PathOf("loop"));
  // An open file whose name is gone, reached as /dev/stdout reaches one.
  const int orphan = ::open(PathOf("gone").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(orphan, 0);
  ASSERT_EQ(::unlink(PathOf("gone").c_str()), 0);
  const std::string orphanPath = "/proc/self/fd/" + std::to_string(orphan);
  const bool haveProc = fs::exists(orphanPath);

  enum class Lands { kNowhere, kPipe, kOrphan, kDiscarded };
  struct Case {
    const char* name;
    std::string path;
    ReplaceRules rules;
    bool committed;
    Lands lands;
    Refusal refused;
    int error;
  };
  const Case cases[] = {
      {"a pipe, written directly", PathOf("pipe").string(), kCommandRules, true, Lands::kPipe, Refusal::kNone, 0},
      {"a pipe, refused", PathOf("pipe").string(), kDocumentRules, false, Lands::kNowhere, Refusal::kPipe, 0},
      {"a device, written directly", "/dev/null", kCommandRules, true, Lands::kDiscarded, Refusal::kNone, 0},
      {"a full device", "/dev/full", kCommandRules, false, Lands::kNowhere, Refusal::kNone, ENOSPC},
      {"a device, refused", "/dev/null", kDocumentRules, false, Lands::kNowhere, Refusal::kDevice, 0},
      {"a folder, for the command", PathOf("folder").string(), kCommandRules, false, Lands::kNowhere,
       Refusal::kFolder, EISDIR},
      {"a folder, for a document", PathOf("folder").string(), kDocumentRules, false, Lands::kNowhere,
       Refusal::kFolder, EISDIR},
      {"a link to itself", PathOf("loop").string(), kCommandRules, false, Lands::kNowhere, Refusal::kEndlessLinks,
       ELOOP},
      {"an open file without a name, refused", orphanPath, kDocumentRules, false, Lands::kNowhere, Refusal::kNoName,
       0},
      {"an open file without a name, written directly", orphanPath, kCommandRules, true, Lands::kOrphan,
       Refusal::kNone, 0},
  };
  const std::string bytes = "GIF89a and what follows";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.path == orphanPath && !haveProc) {
      ADD_FAILURE() << "no /proc/self/fd here";
      continue;
    }
    const std::set<std::string> before = Entries();
    failing_file_calls::ForgetCalls();
    CReplacingFile file(c.path, c.rules);
    const bool committed = file.Open() && file.Write(bytes.data(), bytes.size()) && file.Commit();
    EXPECT_EQ(committed, c.committed) << file.Reason();
    EXPECT_EQ(file.Refused(), c.refused);
    EXPECT_EQ(file.Error(), c.error) << file.Reason();
    if (c.refused != Refusal::kNone) {
      EXPECT_TRUE(failing_file_calls::CallsMade().empty())
          << "the refusal came after " << failing_file_calls::CallName(failing_file_calls::CallsMade()[0].call);
    }
    EXPECT_EQ(Entries(), before) << "something was made beside it";
    std::string arrived(bytes.size() + 1, '\0');
    const ssize_t read = ::read(reader, arrived.data(), arrived.size());
    EXPECT_EQ(read > 0 ? arrived.substr(0, static_cast<std::size_t>(read)) : std::string(),
              c.lands == Lands::kPipe ? bytes : std::string());
    EXPECT_EQ(::pread(orphan, arrived.data(), arrived.size(), 0) > 0 ? arrived.substr(0, bytes.size()) : std::string(),
              c.lands == Lands::kOrphan ? bytes : std::string());
    EXPECT_TRUE(S_ISFIFO(ModeOf(PathOf("pipe"))));
  }
  ::close(orphan);
  ::close(reader);
}

TEST_F(ReplacingFileTest, ATemporaryThatALivingWriterHoldsIsKeptAndOneLeftBehindGoes) {
  m_scratch.WriteFile("a.gif", "the old animation");
  std::string left = ReplacingTemporaryPattern("a.gif");
  left.replace(left.find('?'), 6, "Left01");
  m_scratch.WriteFile(left.c_str(), "what a killed writer left");
  CReplacingFile first(PathOf("a.gif").string(), kCommandRules);
  ASSERT_TRUE(first.Open());
  ASSERT_TRUE(first.Write("first", 5));
  EXPECT_FALSE(fs::exists(PathOf(left.c_str()))) << "the temporary left behind stays";
  // A second writer of the same file while the first is at work.
  CReplacingFile second(PathOf("a.gif").string(), kCommandRules);
  ASSERT_TRUE(second.Open());
  ASSERT_TRUE(second.Write("second", 6));
  ASSERT_TRUE(second.Commit()) << second.Reason();
  EXPECT_EQ(Contents(PathOf("a.gif")), "second");
  EXPECT_TRUE(first.Commit()) << "the first writer's temporary was taken away: " << first.Reason();
  EXPECT_EQ(Contents(PathOf("a.gif")), "first");
  EXPECT_EQ(Entries(), std::set<std::string>{"a.gif"});
}

}  // namespace
