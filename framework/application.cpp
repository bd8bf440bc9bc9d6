#include "framework/application.h"

#include <QApplication>

#include "framework/message_loop.h"
#include "framework/window.h"

namespace {

CApplication* g_pCurrent = nullptr;

}  // namespace

// Runs before the window system exists (the program's object is global), so
// nothing here may touch Qt.
CApplication::CApplication() : m_nCmdShow(SW_SHOWNORMAL) { g_pCurrent = this; }

CApplication::~CApplication() {
  if (g_pCurrent == this) g_pCurrent = nullptr;
}

CApplication* CApplication::Current() { return g_pCurrent; }

int CApplication::InitInstance() { return 1; }

int CApplication::EnableThreeDimensionalLook() { return 1; }

int CApplication::Run() {
  // The loop ends by quit request or with the main window, never because Qt
  // saw its last window close (a message box can be that window).
  QApplication::setQuitOnLastWindowClosed(false);
  const int code = InitInstance() != 0 ? message_loop::Run() : 0;
  // The loop can end through a quit request while the main window is open:
  // the window and what it owns go now, not never.
  if (m_pMainWindow != nullptr) m_pMainWindow->DestroyWindow();
  (void)message_loop::TakePendingQuit();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return code;
}
