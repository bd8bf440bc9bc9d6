#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// Runs independent jobs on worker threads and hands each result back, on
// the thread that submits them, in the order in which they were submitted:
// what comes out does not depend on the number of workers. Results go out
// as soon as they and every one before them are done, so that a stream of
// jobs is answered as it goes; at most `window` jobs are in hand at once,
// which bounds the memory that results wait in. With one worker no thread
// is started: each job runs inside Submit and is delivered at once.
//
// A job receives the number of the worker that runs it (0 to workers - 1),
// so that each worker can use state of its own, such as a pathfinder. A
// job's exception comes out of the call that would have delivered its
// result.
template <typename Result>
class COrderedRunner {
 public:
  using Job = std::function<Result(std::size_t worker)>;
  using Deliver = std::function<void(Result&)>;

  // `window` 0: four jobs a worker.
  COrderedRunner(std::size_t workers, Deliver deliver, std::size_t window = 0)
      : m_deliver(std::move(deliver)),
        m_nWindow(window > 0 ? window : 4 * std::max<std::size_t>(workers, 1)) {
    if (workers > 1) {
      m_threads.reserve(workers);
      for (std::size_t worker = 0; worker < workers; ++worker) {
        m_threads.emplace_back([this, worker] { Work(worker); });
      }
    }
  }
  // Jobs not yet delivered are dropped; those running finish first.
  ~COrderedRunner() {
    {
      const std::lock_guard lock(m_mutex);
      m_bStopping = true;
      m_queue.clear();
    }
    m_workAvailable.notify_all();
    for (std::thread& thread : m_threads) {
      thread.join();
    }
  }
  COrderedRunner(const COrderedRunner&) = delete;
  COrderedRunner& operator=(const COrderedRunner&) = delete;

  [[nodiscard]] std::size_t Workers() const { return std::max<std::size_t>(m_threads.size(), 1); }

  // Queues a job; first delivers what is done, and waits for the oldest job
  // while the window is full.
  void Submit(Job job) {
    if (m_threads.empty()) {
      Result result = job(0);
      m_deliver(result);
      return;
    }
    while (Undelivered() >= m_nWindow) {
      DeliverNext(true);
    }
    {
      const std::lock_guard lock(m_mutex);
      m_outcomes.emplace_back();
      m_queue.push_back({m_nSubmitted++, std::move(job)});
    }
    m_workAvailable.notify_one();
    DeliverReady();
  }

  // Delivers the results that are done, in order, without waiting.
  void DeliverReady() {
    while (DeliverNext(false)) {
    }
  }

  // Waits for every job submitted and delivers it.
  void Finish() {
    while (Undelivered() > 0) {
      DeliverNext(true);
    }
  }

 private:
  struct Queued {
    std::uint64_t index;
    Job job;
  };
  struct Outcome {
    bool done = false;
    std::optional<Result> result;
    std::exception_ptr error;
  };

  std::size_t Undelivered() {
    const std::lock_guard lock(m_mutex);
    return m_outcomes.size();
  }

  // False when there is nothing to deliver, or, without `wait`, when the
  // oldest job is not done yet.
  bool DeliverNext(bool wait) {
    Outcome outcome;
    {
      std::unique_lock lock(m_mutex);
      const auto frontDone = [&] { return !m_outcomes.empty() && m_outcomes.front().done; };
      if (wait && !m_outcomes.empty()) {
        m_frontDone.wait(lock, frontDone);
      }
      if (!frontDone()) {
        return false;
      }
      outcome = std::move(m_outcomes.front());
      m_outcomes.pop_front();
      ++m_nDelivered;
    }
    if (outcome.error) {
      std::rethrow_exception(outcome.error);
    }
    m_deliver(*outcome.result);
    return true;
  }

  void Work(std::size_t worker) {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_workAvailable.wait(lock, [&] { return m_bStopping || !m_queue.empty(); });
      if (m_queue.empty()) {
        return;
      }
      Queued queued = std::move(m_queue.front());
      m_queue.pop_front();
      lock.unlock();
      Outcome outcome;
      try {
        outcome.result.emplace(queued.job(worker));
      } catch (...) {
        outcome.error = std::current_exception();
      }
      outcome.done = true;
      lock.lock();
      // Delivered results leave the front, so the job's place is counted
      // from the oldest one still held.
      if (!m_bStopping) {
        m_outcomes[static_cast<std::size_t>(queued.index - m_nDelivered)] = std::move(outcome);
        if (queued.index == m_nDelivered) {
          m_frontDone.notify_one();
        }
      }
    }
  }

  Deliver m_deliver;
  std::size_t m_nWindow;
  std::mutex m_mutex;
  std::condition_variable m_workAvailable;  // a job was queued, or the runner stops
  std::condition_variable m_frontDone;      // the oldest job held is done
  std::deque<Queued> m_queue;               // submitted, not yet taken by a worker
  std::deque<Outcome> m_outcomes;           // submitted, not yet delivered, oldest first
  std::uint64_t m_nSubmitted = 0;
  std::uint64_t m_nDelivered = 0;
  bool m_bStopping = false;
  std::vector<std::thread> m_threads;
};
