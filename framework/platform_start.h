#pragma once

// What has to happen around the start of Qt's window system, for the life
// of the QApplication's construction: shared by the window programs.

#include <string>
#include <vector>

// Qt ends a program whose platform plugin cannot start with abort(): a
// signal, a core file and advice to reinstall. While this object watches,
// such a failure instead writes one line, naming the platforms tried and
// what to set, and ends the process with exit code 1. Whatever the start
// writes to standard error meanwhile is held back, and goes out once
// Started() says the window system is up.
//
// It also asks for whole device pixels per pixel on scaled desktops, which
// has to be chosen before the window system starts.
class CPlatformStart {
 public:
  explicit CPlatformStart(const char* programPath);
  // Calls Started() when nobody did.
  ~CPlatformStart();
  CPlatformStart(const CPlatformStart&) = delete;
  CPlatformStart& operator=(const CPlatformStart&) = delete;

  void Started();

 private:
  int m_nSavedError = -1;  // the real standard error while the start is watched
  int m_nHeld = -1;        // where the start's output goes meanwhile
  bool m_bWatching = false;
};

// The arguments that are the program's own: `argv` without the window
// system's options (-platform NAME, -geometry WxH+X+Y, -style NAME, -reverse
// and the rest that Qt takes for itself when it starts), the program's name
// first. So a program can check its usage before the window system starts,
// and tell bad usage apart from a missing display.
[[nodiscard]] std::vector<std::string> ProgramArguments(int argc, const char* const* argv);
