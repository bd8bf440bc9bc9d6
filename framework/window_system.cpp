// The search core's window-system calls, on the real window system.
#include "pathfinder/window_system.h"

#include <QMessageBox>

#include "framework/command_ids.h"
#include "framework/message_loop.h"
#include "framework/window.h"
#include "framework/window_handle.h"

namespace {

constexpr unsigned kIconMask = 0x000000F0u;
constexpr unsigned kIconQuestion = 0x00000020u;
constexpr unsigned kIconWarning = 0x00000030u;
constexpr unsigned kIconInformation = 0x00000040u;

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & kIconMask) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case kIconQuestion:
      return QMessageBox::Question;
    case kIconWarning:
      return QMessageBox::Warning;
    case kIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

// `owner` is the CWindow the box belongs to, or null. A box without owner is
// modal for the whole application: no window takes input while it is open.
int MessageBoxA(void* owner, const char* text, const char* caption, unsigned type) {
  QWidget* parent = nullptr;
  if (owner != nullptr) {
    if (CWindowHandle* handle = WindowAccess::Handle(*static_cast<CWindow*>(owner))) parent = &handle->Frame();
  }
  QMessageBox box(IconOf(type), QString::fromLatin1(caption != nullptr ? caption : ""),
                  QString::fromLatin1(text != nullptr ? text : ""), QMessageBox::Ok, parent);
  box.setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
  // Only the OK button is offered.
  return IDOK;
}

void PostQuitMessage(int exitCode) { message_loop::RequestQuit(exitCode); }
