#pragma once

#include <sys/types.h>

#include <cstddef>

// The system calls through which the explorer writes its files, each as the
// system defines it: a result of -1 (or less than asked, for Write) and
// errno set on failure. A link seam: the program links the system's own
// (file_calls.cpp, target explorer_file_calls), the tests a replacement that
// can make any one of them fail, so that every way a save can go wrong is
// tried without a broken disk.
namespace file_calls {

[[nodiscard]] int Open(const char* path, int flags, mode_t mode);
[[nodiscard]] ssize_t Write(int fd, const void* data, std::size_t size);
[[nodiscard]] int Sync(int fd);
[[nodiscard]] int ChangeMode(int fd, mode_t mode);
[[nodiscard]] int ChangeOwner(int fd, uid_t owner, gid_t group);
[[nodiscard]] int Close(int fd);
[[nodiscard]] int Rename(const char* from, const char* to);
[[nodiscard]] int Remove(const char* path);

}  // namespace file_calls
