#pragma once

// Framework-internal: what has to happen around the start of Qt's window
// system, for the life of the QApplication's construction.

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
