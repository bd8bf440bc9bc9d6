#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

// A FIFO for code that must refuse it without opening it. Opening a FIFO to
// read waits for a writer, so code that does would hang the test until
// CTest's timeout. Here the writer comes at a short deadline instead: a
// reader waiting then is let go (it reads an empty file), the FIFO gives way
// to an empty regular file so that no later reader waits either, and
// ReaderWaited() tells the test why its other checks failed.
class CFifoDeadline {
 public:
  static constexpr std::chrono::milliseconds kDeadline{2000};

  explicit CFifoDeadline(std::filesystem::path path, std::chrono::milliseconds deadline = kDeadline);
  ~CFifoDeadline();
  CFifoDeadline(const CFifoDeadline&) = delete;
  CFifoDeadline& operator=(const CFifoDeadline&) = delete;

  [[nodiscard]] bool Made() const { return m_bMade; }
  // Ends the watch; true when a reader had opened the FIFO by the deadline.
  [[nodiscard]] bool ReaderWaited();

 private:
  void Watch(std::chrono::milliseconds deadline);

  std::filesystem::path m_path;
  bool m_bMade = false;
  std::mutex m_mutex;
  std::condition_variable m_stopped;
  bool m_bStop = false;
  bool m_bReaderWaited = false;
  std::thread m_watch;
};
