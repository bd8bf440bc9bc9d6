#pragma once

#include <thread>

// The system's font configuration read on a thread of its own while the
// window system starts. The window's first text needs it, and reading it
// (dozens of configuration files and the font caches) takes the explorer's
// start a few milliseconds that it would otherwise spend waiting at the
// first label; the window system's start leaves the processor idle while it
// waits for the display. Made before the application object, waited for
// before the window; where Qt finds its fonts without fontconfig it does
// nothing.
class CFontPreload {
 public:
  CFontPreload();
  ~CFontPreload();
  CFontPreload(const CFontPreload&) = delete;
  CFontPreload& operator=(const CFontPreload&) = delete;

  // Returns once the configuration is read.
  void Wait();

 private:
  std::thread m_reader;
};
