/*
 * Implements the file_calls functions so that each call is first recorded and then either fails
 * with a chosen errno or goes on to the system. Everything runs through the one State behind
 * Calls(): CFailure and CShortWrites change it when built and put it back when destroyed, and
 * Fails consults it on every call. There is a single slot for an armed failure, so a second
 * CFailure replaces the settings of the first.
 */
#include "failing_file_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>

#include "files/file_calls.h"

namespace failing_file_calls {
namespace {

struct Armed {
  Call call;
  int error;
  // Matching calls still to let through. With skip 1 and times 2 the first call succeeds, the
  // second and third fail, and the fourth succeeds again.
  int skip;
  // Failures still to come: 0 means used up, and a negative count is never lowered, so it lasts as
  // long as the object.
  int times;
};

// The tests run on one thread, as the explorer and the command write files on one.
struct State {
  std::vector<MadeCall> made;
  std::map<int, std::string> pathOf;  // by open descriptor
  std::optional<Armed> armed;
  std::size_t writeLimit = 0;  // 0: none
};

State& Calls() {
  static State state;
  return state;
}

// A descriptor that did not come from Open has no entry and is named by its number, as in "fd 7".
std::string PathOf(int fd) {
  const auto it = Calls().pathOf.find(fd);
  return it == Calls().pathOf.end() ? std::string("fd ") + std::to_string(fd) : it->second;
}

// Records the call; true when it is to fail, with errno set.
bool Fails(Call call, std::string path, std::string to = {}) {
  State& state = Calls();
  // Recorded before the decision, so calls that are made to fail appear in the list too.
  state.made.push_back({call, std::move(path), std::move(to)});
  if (!state.armed || state.armed->call != call || state.armed->times == 0) return false;
  if (state.armed->skip > 0) {
    --state.armed->skip;
    return false;
  }
  if (state.armed->times > 0) --state.armed->times;
  errno = state.armed->error;
  return true;
}

}  // namespace

const char* CallName(Call call) {
  switch (call) {
    case Call::kOpen:
      return "open";
    case Call::kWrite:
      return "write";
    case Call::kSync:
      return "fsync";
    case Call::kChangeMode:
      return "fchmod";
    case Call::kChangeOwner:
      return "fchown";
    case Call::kLock:
      return "flock";
    case Call::kClose:
      return "close";
    case Call::kRename:
      return "rename";
    case Call::kRemove:
      return "unlink";
  }
  return "?";
}

const std::vector<MadeCall>& CallsMade() { return Calls().made; }
void ForgetCalls() { Calls().made.clear(); }

CFailure::CFailure(Call call, int error, int skip, int times) { Calls().armed = Armed{call, error, skip, times}; }
CFailure::~CFailure() { Calls().armed.reset(); }

CShortWrites::CShortWrites(std::size_t bytes) { Calls().writeLimit = bytes; }
CShortWrites::~CShortWrites() { Calls().writeLimit = 0; }

}  // namespace failing_file_calls

namespace file_calls {

using failing_file_calls::Call;
using failing_file_calls::Calls;
using failing_file_calls::Fails;
using failing_file_calls::PathOf;

int Open(const char* path, int flags, mode_t mode) {
  if (Fails(Call::kOpen, path)) return -1;
  const int fd = ::open(path, flags, mode);
  // Assigned rather than inserted, so that a descriptor number the system hands out again takes
  // the new path.
  if (fd >= 0) Calls().pathOf[fd] = path;
  return fd;
}

ssize_t Write(int fd, const void* data, std::size_t size) {
  if (Fails(Call::kWrite, PathOf(fd))) return -1;
  const std::size_t limit = Calls().writeLimit;
  // With a limit of 4, a request for 10 bytes passes on 4, and the caller sees a short count and
  // must write the rest itself.
  return ::write(fd, data, limit != 0 && size > limit ? limit : size);
}

int Sync(int fd) { return Fails(Call::kSync, PathOf(fd)) ? -1 : ::fsync(fd); }
int ChangeMode(int fd, mode_t mode) { return Fails(Call::kChangeMode, PathOf(fd)) ? -1 : ::fchmod(fd, mode); }
int ChangeOwner(int fd, uid_t owner, gid_t group) {
  return Fails(Call::kChangeOwner, PathOf(fd)) ? -1 : ::fchown(fd, owner, group);
}

int Lock(int fd, int operation) { return Fails(Call::kLock, PathOf(fd)) ? -1 : ::flock(fd, operation); }

int Close(int fd) {
  const bool fails = Fails(Call::kClose, PathOf(fd));
  // Kept because the real close below may overwrite errno.
  const int error = errno;
  // A close that fails still lets the descriptor go, as the system's does.
  Calls().pathOf.erase(fd);
  const int closed = ::close(fd);
  if (!fails) return closed;
  errno = error;
  return -1;
}

int Rename(const char* from, const char* to) { return Fails(Call::kRename, from, to) ? -1 : std::rename(from, to); }
int Remove(const char* path) { return Fails(Call::kRemove, path) ? -1 : ::unlink(path); }

}  // namespace file_calls
