#include "explorer/document/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRandomGenerator>
#include <QStringList>
#include <array>
#include <cerrno>
#include <cstring>

#include "explorer/document/file_calls.h"

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMostLinks = 40;
// Names tried for the temporary before the folder is taken to refuse new files.
constexpr int kTemporaryAttempts = 100;
constexpr int kTemporaryLetters = 6;
constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
const QString kTemporaryMarker = QStringLiteral(".zandrel-saving-");
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0666;  // before the umask
constexpr mode_t kPrivateMode = 0600;  // the temporary until it is whole

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// What a destination that is there but is no regular file is, for the refusal.
QString WhatItIs(mode_t mode) {
  if (S_ISDIR(mode)) return QObject::tr("it is a folder");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QObject::tr("it is a device, not a regular file");
  if (S_ISFIFO(mode)) return QObject::tr("it is a pipe (FIFO), not a regular file");
  if (S_ISSOCK(mode)) return QObject::tr("it is a socket, not a regular file");
  return QObject::tr("it is not a regular file");
}

// The umask, which can only be read by setting it; the explorer writes
// files from its one window thread.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Writes all of `bytes`; false with errno set when the system stopped it.
bool WriteAll(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t written =
        file_calls::Write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;  // no progress and no reason: the disk took nothing
      return false;
    }
    done += written;
  }
  return true;
}

// A temporary beside `target` that nobody else has: its descriptor and
// name, or -1 with errno set.
int OpenTemporary(const QFileInfo& target, QString& name) {
  QRandomGenerator* random = QRandomGenerator::global();
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    QString letters;
    for (int i = 0; i < kTemporaryLetters; ++i) {
      letters += QLatin1Char(kNameLetters[random->bounded(static_cast<quint32>(kNameLetters.size()))]);
    }
    name = target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() + kTemporaryMarker + letters);
    const int fd = file_calls::Open(Encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void RemoveStaleTemporaries(const QFileInfo& target) {
  const QDir folder = target.absoluteDir();
  const QStringList stale =
      folder.entryList({SaveTemporaryPattern(target.fileName())}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : stale) static_cast<void>(file_calls::Remove(Encoded(folder.filePath(name)).constData()));
}

// The new file's owner, group and permissions: the old file's, or what a
// new file gets. False with errno set when the permissions cannot be given:
// a private file must not be replaced by one that others may read.
bool GiveOldAttributes(int fd, const struct stat* old) {
  if (old == nullptr) return file_calls::ChangeMode(fd, kNewFileMode & ~CurrentUmask()) == 0;
  // Only root may give a file away, and a user only to a group of theirs:
  // the file is saved all the same, as other editors save it. The owner
  // goes first, as a change of owner clears the set-id bits.
  if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
    if (file_calls::ChangeOwner(fd, old->st_uid, old->st_gid) != 0) {
      static_cast<void>(file_calls::ChangeOwner(fd, static_cast<uid_t>(-1), old->st_gid));
    }
  }
  return file_calls::ChangeMode(fd, old->st_mode & kPermissionBits) == 0;
}

// The folder's entry for the renamed file reaches the disk soon after the
// file did. By now the new file has replaced the old one, so a failure here
// leaves nothing to keep or to tell.
void SyncFolder(const QString& folder) {
  const int fd = file_calls::Open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  static_cast<void>(file_calls::Sync(fd));
  static_cast<void>(file_calls::Close(fd));
}

// Over the file itself, for a folder that takes no new file.
FileSaveResult WriteInPlace(const QString& path, const QByteArray& bytes) {
  FileSaveResult result{false, {}, true, false, true};
  const int fd = file_calls::Open(Encoded(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC, 0);
  if (fd < 0) {
    result.error = Reason(errno);
    result.inPlace = false;  // nothing was written
    return result;
  }
  int error = 0;
  if (!WriteAll(fd, bytes) || file_calls::Sync(fd) != 0) error = errno;
  if (file_calls::Close(fd) != 0 && error == 0) error = errno;
  result.saved = error == 0;
  if (!result.saved) result.error = Reason(error);
  return result;
}

}  // namespace

QString SaveTemporaryPattern(const QString& fileName) {
  return QLatin1Char('.') + fileName + kTemporaryMarker + QString(kTemporaryLetters, QLatin1Char('?'));
}

QString SaveTarget(const QString& path) {
  QFileInfo info(path);
  for (int links = 0; info.isSymLink(); ++links) {
    if (links == kMostLinks) return {};
    info = QFileInfo(info.symLinkTarget());
  }
  return info.absoluteFilePath();
}

FileSaveResult SaveFileSafely(const QString& path, const QByteArray& bytes) {
  FileSaveResult result;
  const QString targetPath = SaveTarget(path);
  if (targetPath.isEmpty()) {
    result.error = Reason(ELOOP);
    result.existed = result.refused = true;
    return result;
  }
  const QFileInfo target(targetPath);
  struct stat old {};
  result.existed = ::stat(Encoded(targetPath).constData(), &old) == 0;
  if (result.existed && !S_ISREG(old.st_mode)) {
    result.error = WhatItIs(old.st_mode);
    result.refused = true;
    return result;
  }
  RemoveStaleTemporaries(target);

  QString temporary;
  const int fd = OpenTemporary(target, temporary);
  if (fd < 0) {
    const int error = errno;
    // A folder that takes no new file, over a file that may be written.
    if (result.existed && (error == EACCES || error == EPERM) && target.isWritable()) {
      return WriteInPlace(targetPath, bytes);
    }
    result.error = Reason(error);
    return result;
  }
  // The first failure is the one told; the temporary goes whatever failed.
  int error = 0;
  if (!WriteAll(fd, bytes) || !GiveOldAttributes(fd, result.existed ? &old : nullptr) || file_calls::Sync(fd) != 0) {
    error = errno;
  }
  if (file_calls::Close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && file_calls::Rename(Encoded(temporary).constData(), Encoded(targetPath).constData()) != 0) {
    error = errno;
  }
  if (error != 0) {
    static_cast<void>(file_calls::Remove(Encoded(temporary).constData()));
    result.error = Reason(error);
    return result;
  }
  SyncFolder(target.absolutePath());
  result.saved = true;
  return result;
}
