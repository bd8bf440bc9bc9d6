/*
 * Passes a message through the tables of the window's class and its bases, then to default
 * handling. The methods that show, repaint or destroy the window work through m_pHandle and do
 * nothing while it is null. DestroyWindow depends on its order: message, handle, quit request,
 * then PostNcDestroy.
 */
#include "framework/window.h"

#include <QApplication>

#include "framework/application.h"
#include "framework/client_widget.h"
#include "framework/window_defaults.h"
#include "framework/window_handle.h"
#include "pathfinder/window_system.h"

const MessageTable CWindow::s_messageTable{nullptr, {}};

CWindow::CWindow() = default;

CWindow::~CWindow() {
  // Deleted without DestroyWindow: the window goes with the object, but
  // nothing is dispatched to a half-destroyed object.
  m_pHandle.reset();
}

const MessageTable* CWindow::GetMessageTable() const { return &s_messageTable; }

// Empty here; an override may delete the object, since DestroyWindow touches no member afterwards.
void CWindow::PostNcDestroy() {}

// The first matching row wins, so a derived class's handler replaces its base's, and its result is
// returned unchanged.
std::intptr_t CWindow::WindowProc(const CMessage& message) {
  for (const MessageTable* table = GetMessageTable(); table != nullptr; table = table->base) {
    for (const MessageEntry& entry : table->entries) {
      if (entry.message != message.Kind()) continue;
      // A row for ids 100 to 109 takes both ends; 110, or another notification code, goes on to
      // later rows and base tables.
      if (message.Kind() == WM_COMMAND &&
          (entry.code != message.NotifyCode() || message.CommandId() < entry.firstId ||
           message.CommandId() > entry.lastId))
        continue;
      return entry.handler(*this, message);
    }
  }
  return DefaultWindowProc(message);
}

std::intptr_t CWindow::DefaultWindowProc(const CMessage& message) {
  switch (message.Kind()) {
    case WM_CREATE:
      return DefaultCreate(message.Params());
    case WM_SIZE:
      DefaultSize(message.SizeType(), message.Width(), message.Height());
      return 0;
    case WM_LBUTTONDOWN:
      DefaultLButtonDown(message.KeyFlags(), message.Position());
      return 0;
    case WM_PAINT:
      // Nobody paints: the request still ends, erased as it asked.
      if (m_pHandle) {
        (void)m_pHandle->Client().BeginPaint();
        m_pHandle->Client().EndPaint();
      }
      return 0;
    default:
      return 0;
  }
}

// Rebuilds the message from its arguments, so a direct call and an unhandled WM_CREATE reach
// DefaultHandling in the same form.
int CWindow::DefaultCreate(const CreateParams& params) {
  return static_cast<int>(DefaultHandling(*this, CMessage::Create(params)));
}

void CWindow::DefaultSize(unsigned sizeType, std::int32_t width, std::int32_t height) {
  (void)DefaultHandling(*this, CMessage::Size(sizeType, width, height));
}

void CWindow::DefaultLButtonDown(unsigned flags, Point point) {
  (void)DefaultHandling(*this, CMessage::LButtonDown(flags, point));
}

int CWindow::ShowWindow(int showCommand) {
  if (!m_pHandle) return 0;
  CFrameWidget& frame = m_pHandle->Frame();
  // Read before the switch changes it: the result is the earlier visibility, not success.
  const bool wasVisible = frame.isVisible();
  switch (showCommand) {
    case SW_HIDE:
      frame.hide();
      break;
    case SW_SHOWMINIMIZED:
      frame.showMinimized();
      break;
    case SW_SHOWMAXIMIZED:
      frame.showMaximized();
      break;
    default:
      frame.showNormal();
      frame.activateWindow();
      break;
  }
  return wasVisible ? 1 : 0;
}

void CWindow::UpdateWindow() {
  if (m_pHandle) m_pHandle->Client().DispatchPaint();
}

void CWindow::Invalidate(int erase) {
  if (!m_pHandle) return;
  CClientWidget& client = m_pHandle->Client();
  client.Invalidate(client.rect(), erase != 0);
}

int CWindow::DestroyWindow() {
  if (!m_pHandle) return 0;
  // Sent while the handle still exists, so the handler can still use the window.
  WindowProc(CMessage::Destroy());
  m_pHandle.reset();
  // The application forgets its pointer before PostNcDestroy can delete the object.
  if (CApplication* app = CApplication::Current(); app != nullptr && app->MainWindow() == this) {
    app->ForgetMainWindow();
    PostQuitMessage(0);
  }
  PostNcDestroy();  // may delete this
  return 1;
}
