#pragma once

// Framework-internal: Qt's window system for the life of the main routine.

#include <QApplication>

#include "framework/destroyed_window_watch.h"
#include "framework/platform_start.h"

// The QApplication, started so that a missing display ends the program with
// one clear line and exit code 1, with whole device pixels per pixel on a
// scaled desktop, and with windows that another client destroys closed as
// their close box closes them.
class CWindowSystemSession {
 public:
  CWindowSystemSession(int& argc, char** argv);
  CWindowSystemSession(const CWindowSystemSession&) = delete;
  CWindowSystemSession& operator=(const CWindowSystemSession&) = delete;

  // Called once the program has ended its loop and destroyed its windows.
  // On Wayland it ends the process there and then with `exitCode`: Qt 6.4's
  // Wayland client can deadlock while the QApplication goes (stopping its
  // two event threads, one waits for ever in wl_display_read_events for the
  // other, already gone), and the close box would hang the program instead
  // of ending it. Elsewhere it returns, and the session ends as usual.
  void EndEarlyOnWayland(int exitCode) const;

 private:
  // In this order: the start is watched before the application exists.
  CPlatformStart m_start;
  QApplication m_application;
  CDestroyedWindowWatch m_destroyedWindows;
};
