#include "fifo_deadline.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

CFifoDeadline::CFifoDeadline(std::filesystem::path path, std::chrono::milliseconds deadline)
    : m_path(std::move(path)), m_bMade(mkfifo(m_path.c_str(), 0600) == 0) {
  if (m_bMade) m_watch = std::thread([this, deadline] { Watch(deadline); });
}

CFifoDeadline::~CFifoDeadline() { (void)ReaderWaited(); }

bool CFifoDeadline::ReaderWaited() {
  {
    const std::lock_guard lock(m_mutex);
    m_bStop = true;
  }
  m_stopped.notify_all();
  if (m_watch.joinable()) m_watch.join();
  return m_bReaderWaited;
}

void CFifoDeadline::Watch(std::chrono::milliseconds deadline) {
  std::unique_lock lock(m_mutex);
  if (m_stopped.wait_for(lock, deadline, [this] { return m_bStop; })) return;
  // A write end opens without waiting only while the FIFO has a reader;
  // closing it again ends that reader's wait with an empty read.
  const int writer = open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  m_bReaderWaited = writer >= 0;
  const std::filesystem::path standIn = m_path.string() + ".regular";
  std::ofstream{standIn};
  std::rename(standIn.c_str(), m_path.c_str());
  if (writer >= 0) close(writer);
}
