#include "cli/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Writes go out in pieces of this size: the GIF encoder hands on a few
// bytes at a time.
constexpr std::size_t kBufferBytes = 1 << 16;

// The umask, which a temporary made with mkstemp ignores.
mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

CReplacingFile::CReplacingFile(std::string path) : m_path(std::move(path)) { m_buffer.reserve(kBufferBytes); }

CReplacingFile::~CReplacingFile() { Discard(); }

bool CReplacingFile::Fail(int error) {
  if (m_error.empty()) m_error = std::strerror(error);
  Discard();
  return false;
}

void CReplacingFile::Discard() {
  if (m_nDescriptor >= 0) ::close(m_nDescriptor);
  m_nDescriptor = -1;
  if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
  m_temporary.clear();
}

bool CReplacingFile::Open() {
  std::error_code ignored;
  std::filesystem::path target(m_path);
  // Through a link to the file it leads to, so that the link stays a link.
  if (std::filesystem::is_symlink(target, ignored)) {
    if (std::filesystem::path resolved = std::filesystem::canonical(target, ignored); !ignored) target = resolved;
  }
  struct stat status {};
  const bool exists = ::stat(target.c_str(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) return Fail(EISDIR);
  if (exists && !S_ISREG(status.st_mode)) {
    m_nDescriptor = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    return m_nDescriptor >= 0 || Fail(errno);
  }
  m_path = target.string();
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  m_nDescriptor = ::mkstemp(name.data());
  if (m_nDescriptor < 0) return Fail(errno);
  m_temporary = name;
  ::fcntl(m_nDescriptor, F_SETFD, FD_CLOEXEC);
  const mode_t mode = exists ? static_cast<mode_t>(status.st_mode & 07777) : CreationMode();
  if (::fchmod(m_nDescriptor, mode) != 0) return Fail(errno);
  return true;
}

bool CReplacingFile::Flush() {
  std::size_t done = 0;
  while (done < m_buffer.size()) {
    const ssize_t written = ::write(m_nDescriptor, m_buffer.data() + done, m_buffer.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return Fail(written < 0 ? errno : EIO);
    done += static_cast<std::size_t>(written);
  }
  m_buffer.clear();
  return true;
}

bool CReplacingFile::Write(const std::uint8_t* bytes, std::size_t size) {
  if (m_nDescriptor < 0) return false;
  while (size > 0) {
    const std::size_t room = std::min(size, kBufferBytes - m_buffer.size());
    m_buffer.insert(m_buffer.end(), bytes, bytes + room);
    bytes += room;
    size -= room;
    if (m_buffer.size() == kBufferBytes && !Flush()) return false;
  }
  return true;
}

bool CReplacingFile::Commit() {
  if (m_nDescriptor < 0 || !Flush()) return false;
  // On the disk before it takes the old file's place: a crash then leaves
  // the old file or the new one whole.
  if (!m_temporary.empty() && ::fsync(m_nDescriptor) != 0) return Fail(errno);
  const int descriptor = std::exchange(m_nDescriptor, -1);
  if (::close(descriptor) != 0) return Fail(errno);
  if (!m_temporary.empty()) {
    if (::rename(m_temporary.c_str(), m_path.c_str()) != 0) return Fail(errno);
    m_temporary.clear();
  }
  return true;
}
