#include "framework/window_system_session.h"

CWindowSystemSession::CWindowSystemSession(int& argc, char** argv)
    : m_start(argc > 0 ? argv[0] : nullptr), m_application(argc, argv) {
  m_start.Started();
  m_application.installNativeEventFilter(&m_destroyedWindows);
}
