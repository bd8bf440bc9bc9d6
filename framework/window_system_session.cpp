/*
 * Starts the QApplication under the platform watch, then ends the watch and installs the native
 * event filter.
 */
#include "framework/window_system_session.h"

#include <cstdio>
#include <cstdlib>

CWindowSystemSession::CWindowSystemSession(int& argc, char** argv)
    : m_start(argc > 0 ? argv[0] : nullptr), m_application(argc, argv) {
  m_start.Started();
  m_application.installNativeEventFilter(&m_destroyedWindows);
}

void CWindowSystemSession::EndEarlyOnWayland(int exitCode) const {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  // _Exit need not flush streams, so buffered output could be lost.
  std::fflush(nullptr);
  std::_Exit(exitCode);
}
