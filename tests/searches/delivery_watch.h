#pragma once

// A deadline for code that waits on the ordered runner. A runner that
// loses a result or a wake-up blocks its caller for ever, and the test
// would end only at CTest's timeout, minutes later, saying nothing. The
// watch runs the code on a thread of its own and fails the test as soon as
// no result has been delivered for a few seconds, naming the result it
// waited for; then it ends the process, since the blocked thread cannot be
// taken back. The limit counts from the last delivery, not from the start,
// so a long run on a loaded machine or under a sanitizer is not cut short.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace search_test {

class CDeliveryWatch {
 public:
  static constexpr std::chrono::seconds kQuietLimit{5};

  // `what`: what one delivery is, for the message ("result", "chunk of rows").
  explicit CDeliveryWatch(std::string what, std::int64_t expected = -1);
  CDeliveryWatch(const CDeliveryWatch&) = delete;
  CDeliveryWatch& operator=(const CDeliveryWatch&) = delete;

  // Runs `body` to its end, or fails the test and ends the process when
  // nothing is delivered for kQuietLimit.
  void Run(const std::function<void()>& body);
  // One more delivery; from the thread that delivers.
  void Delivered();
  [[nodiscard]] std::int64_t Count();

 private:
  std::string m_what;
  std::int64_t m_nExpected;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::int64_t m_nDelivered = 0;
  bool m_bDone = false;
};

}  // namespace search_test
