// The system's own file calls, for the programs (see file_calls.h).

#include "files/file_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace file_calls {

// Each call passes its arguments straight through and returns the result with errno untouched,
// retrying nothing: CReplacingFile::Flush itself repeats after EINTR and continues after a short
// write.
int Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int Sync(int fd) { return ::fsync(fd); }
int ChangeMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int ChangeOwner(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }
int Lock(int fd, int operation) { return ::flock(fd, operation); }
int Close(int fd) { return ::close(fd); }
// Replaces an existing `to` in one step, but only within one file system; a temporary in the
// target's own folder normally meets that.
int Rename(const char* from, const char* to) { return std::rename(from, to); }
// Takes away only the name, so RemoveIfLeft can call it while its descriptor still holds the lock.
int Remove(const char* path) { return ::unlink(path); }

}  // namespace file_calls
