#pragma once

// The file calls of a replacing file (files/file_calls.h) for the tests:
// the system's own, each recorded, and any of them made to fail on demand,
// as a full disk, a failing device or a busy file would.

#include <cstdint>
#include <string>
#include <vector>

namespace failing_file_calls {

enum class Call : std::uint8_t { kOpen, kWrite, kSync, kChangeMode, kChangeOwner, kLock, kClose, kRename, kRemove };

[[nodiscard]] const char* CallName(Call call);

// A call as it was made, with the file it was made on: the path opened,
// renamed from or removed, or the path a descriptor was opened with.
struct MadeCall {
  Call call;
  std::string path;
  std::string to;  // where a rename went
};

// Every call made since the last ForgetCalls, in order.
[[nodiscard]] const std::vector<MadeCall>& CallsMade();
void ForgetCalls();

// While the object lives, calls of `call` fail with `error`, doing nothing:
// the one after the first `skip` of them, and `times` in all (every one
// after it for kAlways).
class CFailure {
 public:
  static constexpr int kAlways = -1;

  CFailure(Call call, int error, int skip = 0, int times = 1);
  ~CFailure();
  CFailure(const CFailure&) = delete;
  CFailure& operator=(const CFailure&) = delete;
};

// While the object lives, each write takes at most `bytes` bytes.
class CShortWrites {
 public:
  explicit CShortWrites(std::size_t bytes);
  ~CShortWrites();
  CShortWrites(const CShortWrites&) = delete;
  CShortWrites& operator=(const CShortWrites&) = delete;
};

}  // namespace failing_file_calls
