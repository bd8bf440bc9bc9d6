#pragma once

#include <thread>

// Work of the explorer's start done on a thread of its own while the main
// thread gets on with the window system, for what the window would
// otherwise wait for at its first text. Waited for by Wait(), or when it
// goes.
class CStartTask {
 public:
  explicit CStartTask(void (*work)());
  ~CStartTask();
  CStartTask(const CStartTask&) = delete;
  CStartTask& operator=(const CStartTask&) = delete;

  void Wait();

 private:
  std::thread m_thread;
};

// Reads the system's font configuration: dozens of files and the font
// caches, a few milliseconds that the first label would otherwise wait.
// Started before the application object, while the window system starts
// and the processor is idle waiting for the display; waited for before the
// window, so that Qt's own reading finds it done. Does nothing where Qt
// finds its fonts without fontconfig.
void ReadFontConfiguration();
