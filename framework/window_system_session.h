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

 private:
  // In this order: the start is watched before the application exists.
  CPlatformStart m_start;
  QApplication m_application;
  CDestroyedWindowWatch m_destroyedWindows;
};
