#include "framework/frame_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QScreen>

#include "framework/client_widget.h"
#include "framework/resource_registry.h"
#include "framework/window_defaults.h"
#include "framework/window_handle.h"

namespace {

// The window system's default size for a new top-level window.
QSize DefaultWindowSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QSize available = screen->availableGeometry().size();
  return {available.width() * 3 / 4, available.height() * 3 / 4};
}

}  // namespace

const MessageTable CFrameWindow::s_messageTable{&CWindow::s_messageTable, {}};

CFrameWindow::CFrameWindow() = default;

CFrameWindow::~CFrameWindow() = default;

const MessageTable* CFrameWindow::GetMessageTable() const { return &s_messageTable; }

void CFrameWindow::PostNcDestroy() { DeleteFrameObject(*this); }

int CFrameWindow::CreateFromResource(unsigned resourceId, std::uint32_t style) {
  if (HasWindow()) return 0;
  const int id = static_cast<int>(resourceId);
  auto handle = std::make_unique<CWindowHandle>(*this);
  CFrameWidget& frame = handle->Frame();

  const char* title = FindString(id);
  frame.setWindowTitle(QString::fromLatin1(title != nullptr ? title : ""));
  if (const char* icon = FindIconGroupPath(id)) frame.setWindowIcon(QIcon(QString::fromLatin1(icon)));
  frame.LoadMenu(FindMenu(id));
  frame.LoadAccelerators(FindAccelerators(id));
  if (const QSize size = DefaultWindowSize(); size.isValid()) frame.resize(size);
  // Lay the frame out now, so the client area has its size before the
  // create handler runs and before the window is first shown.
  frame.ensurePolished();
  frame.layout()->activate();
  handle->Client().FitSurface();
  handle->Client().Invalidate(handle->Client().rect(), true);

  WindowAccess::Attach(*this, std::move(handle));
  const CreateParams params{style, frame.x(), frame.y(), frame.width(), frame.height(), title};
  if (WindowProc(CMessage::Create(params)) == -1) {
    // The window goes; the object stays with its creator, who is still
    // constructing it.
    WindowAccess::Attach(*this, nullptr);
    return 0;
  }
  if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
  return 1;
}
