#include "files/replacing_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include "files/file_calls.h"

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;
// Names tried for the temporary before the folder is taken to refuse new files.
constexpr int kTemporaryAttempts = 100;
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kTemporaryMarker = ".zandrel-saving-";
constexpr mode_t kPermissionBits = 07777;
// A new file's mode before the umask, or the folder's default access list,
// takes its part: the system gives a new file what it gives any other.
constexpr mode_t kNewFileMode = 0666;
// A temporary over an old file, until it is whole and takes the old one's.
constexpr mode_t kPrivateMode = 0600;
// Writes go out in pieces of this size: the GIF encoder hands on a few
// bytes at a time.
constexpr std::size_t kBufferBytes = std::size_t{1} << 16;

Refusal RefusalOf(mode_t mode) {
  if (S_ISDIR(mode)) return Refusal::kFolder;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Refusal::kDevice;
  if (S_ISFIFO(mode)) return Refusal::kPipe;
  if (S_ISSOCK(mode)) return Refusal::kSocket;
  return Refusal::kOtherKind;
}

// Where the chain of symbolic links from `path` ends, which need not exist
// yet; nothing, with errno set, when the chain never ends or cannot be read.
std::optional<fs::path> LinkChainEnd(fs::path path) {
  for (int links = 0;; ++links) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    if (links == kMostLinks) {
      errno = ELOOP;
      return std::nullopt;
    }
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) {
      errno = error.value();
      return std::nullopt;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
}

// Whether the name `name` holds the file that `status` describes.
bool Names(const fs::path& name, const struct stat& status) {
  struct stat named {};
  return ::lstat(name.c_str(), &named) == 0 && named.st_dev == status.st_dev && named.st_ino == status.st_ino;
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kTemporaryLetters || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char letter) { return kNameLetters.find(letter) != std::string_view::npos; });
}

std::string TemporaryPrefix(std::string_view fileName) {
  return "." + std::string(fileName) + std::string(kTemporaryMarker);
}

// A temporary that nobody holds open: what a writer killed half-way left.
// Every writer holds a lock on its own while it lives, which the system
// lets go when the writer ends however it ends.
void RemoveIfLeft(const fs::path& temporary) {
  const int fd = file_calls::Open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) return;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && file_calls::Lock(fd, LOCK_EX | LOCK_NB) == 0) {
    static_cast<void>(file_calls::Remove(temporary.c_str()));
  }
  static_cast<void>(file_calls::Close(fd));
}

void RemoveLeftTemporaries(const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target.filename().native());
  std::error_code error;
  for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end; it.increment(error)) {
    if (IsTemporaryName(it->path().filename().native(), prefix)) RemoveIfLeft(it->path());
  }
}

std::string RandomLetters() {
  static thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kNameLetters.size() - 1);
  std::string letters(kTemporaryLetters, ' ');
  for (char& letter : letters) letter = kNameLetters[pick(generator)];
  return letters;
}

// The folder's entry for the renamed file reaches the disk soon after the
// file did. By now the new file has replaced the old one, so a failure here
// leaves nothing to keep or to tell.
void SyncFolder(const fs::path& folder) {
  const int fd = file_calls::Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  static_cast<void>(file_calls::Sync(fd));
  static_cast<void>(file_calls::Close(fd));
}

}  // namespace

std::string ReplacingTemporaryPattern(std::string_view fileName) {
  return TemporaryPrefix(fileName) + std::string(kTemporaryLetters, '?');
}

CReplacingFile::CReplacingFile(std::string path, ReplaceRules rules) : m_path(std::move(path)), m_rules(rules) {}

CReplacingFile::~CReplacingFile() { Discard(); }

std::string CReplacingFile::Reason() const {
  if (m_nError != 0) return std::strerror(m_nError);
  return m_refused != Refusal::kNone ? "not a regular file" : "";
}

bool CReplacingFile::Fail(int error) {
  if (m_nError == 0) m_nError = error;
  Discard();
  return false;
}

bool CReplacingFile::Refuse(Refusal refusal, int error) {
  m_refused = refusal;
  m_nError = error;
  return false;
}

void CReplacingFile::Discard() {
  if (m_nDescriptor >= 0) static_cast<void>(file_calls::Close(std::exchange(m_nDescriptor, -1)));
  if (!m_temporary.empty()) static_cast<void>(file_calls::Remove(m_temporary.c_str()));
  m_temporary.clear();
}

bool CReplacingFile::Open() {
  struct stat status {};
  m_bExisted = ::stat(m_path.c_str(), &status) == 0;
  if (!m_bExisted && errno == ELOOP) return Refuse(Refusal::kEndlessLinks, ELOOP);
  if (m_bExisted && S_ISDIR(status.st_mode)) return Refuse(Refusal::kFolder, EISDIR);
  if (m_bExisted && !S_ISREG(status.st_mode)) return OpenSpecial(RefusalOf(status.st_mode));
  const std::optional<fs::path> end = LinkChainEnd(m_path);
  if (!end) return errno == ELOOP ? Refuse(Refusal::kEndlessLinks, ELOOP) : Fail(errno);
  // A link of the system's to an open file (/dev/stdout) whose name was
  // removed or replaced since: no name is left to put a new file under.
  if (m_bExisted && !Names(*end, status)) return OpenSpecial(Refusal::kNoName);
  std::error_code error;
  m_target = fs::absolute(*end, error).native();
  if (error) return Fail(error.value());
  m_nOldOwner = status.st_uid;
  m_nOldGroup = status.st_gid;
  m_nOldMode = status.st_mode & kPermissionBits;
  // A file that its owner keeps from being written is not replaced behind
  // their back, though its folder would let a new one take its place.
  if (m_bExisted && ::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0) return Fail(errno);
  RemoveLeftTemporaries(m_target);
  if (OpenTemporary()) return true;
  const int why = errno;
  // A folder that takes no new file, over a file that may be written.
  if (m_bExisted && (why == EACCES || why == EPERM) && m_rules.closedFolder == ClosedFolder::kWriteInPlace) {
    return OpenInPlace();
  }
  return Fail(why);
}

bool CReplacingFile::OpenSpecial(Refusal refusal) {
  if (m_rules.special == SpecialDestination::kRefuse) return Refuse(refusal);
  m_bDirect = true;
  m_nDescriptor = file_calls::Open(m_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC, 0);
  return m_nDescriptor >= 0 || Fail(errno);
}

bool CReplacingFile::OpenTemporary() {
  const fs::path target(m_target);
  const fs::path folder = target.parent_path();
  const std::string prefix = TemporaryPrefix(target.filename().native());
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    const fs::path name = folder / (prefix + RandomLetters());
    m_nDescriptor = file_calls::Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                     m_bExisted ? kPrivateMode : kNewFileMode);
    if (m_nDescriptor >= 0) {
      m_temporary = name.native();
      // So that no other writer takes it for one left behind. A system
      // without locks only loses that.
      static_cast<void>(file_calls::Lock(m_nDescriptor, LOCK_EX | LOCK_NB));
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool CReplacingFile::OpenInPlace() {
  m_nDescriptor = file_calls::Open(m_target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC, 0);
  if (m_nDescriptor < 0) return Fail(errno);
  m_bInPlace = true;
  return true;
}

bool CReplacingFile::Flush() {
  std::size_t done = 0;
  while (done < m_buffer.size()) {
    const ssize_t written = file_calls::Write(m_nDescriptor, m_buffer.data() + done, m_buffer.size() - done);
    if (written < 0 && errno == EINTR) continue;
    // No progress and no reason: the disk took nothing.
    if (written <= 0) return Fail(written < 0 ? errno : EIO);
    done += static_cast<std::size_t>(written);
  }
  m_buffer.clear();
  return true;
}

bool CReplacingFile::Write(const void* bytes, std::size_t size) {
  if (m_nDescriptor < 0) return false;
  if (m_buffer.capacity() < kBufferBytes) m_buffer.reserve(kBufferBytes);
  const auto* next = static_cast<const std::uint8_t*>(bytes);
  while (size > 0) {
    const std::size_t room = std::min(size, kBufferBytes - m_buffer.size());
    m_buffer.insert(m_buffer.end(), next, next + room);
    next += room;
    size -= room;
    if (m_buffer.size() == kBufferBytes && !Flush()) return false;
  }
  return true;
}

// Only root may give a file away, and a user only to a group of theirs:
// the file is written all the same, as editors write it. The owner goes
// first, as a change of owner clears the set-id bits; the mode comes after
// the last write, which clears them too. A new file keeps what the system
// gave it. False with errno set when the permissions cannot be given: a
// private file must not be replaced by one that others may read.
bool CReplacingFile::GiveOldAttributes() {
  if (!m_bExisted) return true;
  if (m_nOldOwner != ::geteuid() || m_nOldGroup != ::getegid()) {
    if (file_calls::ChangeOwner(m_nDescriptor, m_nOldOwner, m_nOldGroup) != 0) {
      static_cast<void>(file_calls::ChangeOwner(m_nDescriptor, static_cast<uid_t>(-1), m_nOldGroup));
    }
  }
  return file_calls::ChangeMode(m_nDescriptor, m_nOldMode) == 0;
}

bool CReplacingFile::Commit() {
  if (m_nDescriptor < 0 || !Flush()) return false;
  if (!m_temporary.empty() && !GiveOldAttributes()) return Fail(errno);
  // On the disk before it takes the old file's place: a crash then leaves
  // the old file or the new one whole. A device or a pipe has no disk.
  if (!m_bDirect && file_calls::Sync(m_nDescriptor) != 0) return Fail(errno);
  if (file_calls::Close(std::exchange(m_nDescriptor, -1)) != 0) return Fail(errno);
  if (m_temporary.empty()) return true;
  if (file_calls::Rename(m_temporary.c_str(), m_target.c_str()) != 0) return Fail(errno);
  m_temporary.clear();
  SyncFolder(fs::path(m_target).parent_path());
  return true;
}

bool CReplacingFile::WriteAtOnce(const void* bytes, std::size_t size) { return Open() && Write(bytes, size) && Commit(); }
