/*
 * Runs a body on a worker thread while the calling thread sleeps on a condition variable.
 * Deliveries and the body's end both signal it, under the mutex that guards the count and the done
 * flag. Each wake-up by a delivery starts a fresh wait.
 */
#include "delivery_watch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace search_test {

CDeliveryWatch::CDeliveryWatch(std::string what, std::int64_t expected)
    : m_what(std::move(what)), m_nExpected(expected) {}

void CDeliveryWatch::Run(const std::function<void()>& body) {
  std::thread worker([&] {
    body();
    const std::lock_guard lock(m_mutex);
    m_bDone = true;
    m_changed.notify_all();
  });
  std::unique_lock lock(m_mutex);
  for (;;) {
    // Taken anew each round, so the limit restarts with every delivery and a spurious wake-up does
    // not count as one.
    const std::int64_t seen = m_nDelivered;
    if (m_changed.wait_for(lock, kQuietLimit, [&] { return m_bDone || m_nDelivered != seen; })) {
      if (m_bDone) break;
      continue;
    }
    ADD_FAILURE() << "nothing delivered for " << kQuietLimit.count() << " s: waited for " << m_what << " "
                  << m_nDelivered + 1 << (m_nExpected >= 0 ? " of " + std::to_string(m_nExpected) : std::string())
                  << ", after " << m_nDelivered << " delivered";
    // _Exit flushes no streams, so the failure message could be lost without this.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
  }
  lock.unlock();
  worker.join();
}

void CDeliveryWatch::Delivered() {
  const std::lock_guard lock(m_mutex);
  ++m_nDelivered;
  m_changed.notify_all();
}

std::int64_t CDeliveryWatch::Count() {
  const std::lock_guard lock(m_mutex);
  return m_nDelivered;
}

}  // namespace search_test
