#pragma once

#include <sys/types.h>

#include <cstddef>

// The system calls through which a replacing file is written, each as the
// system defines it: a result of -1 (or less than asked, for Write) and
// errno set on failure. A link seam: the programs link the system's own
// (file_calls.cpp, target file_calls), the tests a replacement that can
// make any one of them fail, so that every way a write can go wrong is
// tried without a broken disk.
namespace file_calls {

[[nodiscard]] int Open(const char* path, int flags, mode_t mode);
[[nodiscard]] ssize_t Write(int fd, const void* data, std::size_t size);
[[nodiscard]] int Sync(int fd);
[[nodiscard]] int ChangeMode(int fd, mode_t mode);
[[nodiscard]] int ChangeOwner(int fd, uid_t owner, gid_t group);
[[nodiscard]] int Lock(int fd, int operation);  // flock(2)
[[nodiscard]] int Close(int fd);
[[nodiscard]] int Rename(const char* from, const char* to);
[[nodiscard]] int Remove(const char* path);

}  // namespace file_calls
