#include "framework/frame_widget.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <functional>
#include <optional>

#include "framework/client_widget.h"
#include "framework/window.h"

namespace {

// Builds the items of one menu level, starting at `next`, until the item
// marked as the level's last; returns the index after it.
std::size_t AddMenuLevel(std::span<const MenuItem> items, std::size_t next, QWidget& into,
                         const std::function<void(unsigned)>& send) {
  while (next < items.size()) {
    const MenuItem& item = items[next++];
    const QString text = QString::fromLatin1(item.text);
    if (item.flags & MF_POPUP) {
      auto* popup = new QMenu(text, &into);
      next = AddMenuLevel(items, next, *popup, send);
      if (auto* bar = qobject_cast<QMenuBar*>(&into))
        bar->addMenu(popup);
      else
        static_cast<QMenu&>(into).addMenu(popup);
    } else {
      // The text after a tab is the shortcut's name, which the menu shows
      // right-aligned; the key itself comes from the accelerator table.
      auto* action = new QAction(text, &into);
      action->setEnabled(!(item.flags & MF_GRAYED));
      action->setCheckable((item.flags & MF_CHECKED) != 0);
      action->setChecked((item.flags & MF_CHECKED) != 0);
      const unsigned command = item.command;
      QObject::connect(action, &QAction::triggered, &into, [send, command] { send(command); });
      into.addAction(action);
    }
    if (item.flags & MF_END) break;
  }
  return next;
}

std::optional<QKeyCombination> KeyOf(const AccelEntry& entry) {
  Qt::KeyboardModifiers modifiers;
  if (entry.flags & FSHIFT) modifiers |= Qt::ShiftModifier;
  if (entry.flags & FCONTROL) modifiers |= Qt::ControlModifier;
  if (entry.flags & FALT) modifiers |= Qt::AltModifier;
  constexpr unsigned short kVirtualKeyF24 = VK_F1 + 23;
  const unsigned short key = entry.key;
  if (!(entry.flags & FVIRTKEY)) {
    // A character key: the character itself.
    if (key < 0x20 || key > 0x7E) return std::nullopt;
    return QKeyCombination(modifiers, static_cast<Qt::Key>(QChar(key).toUpper().unicode()));
  }
  if (key >= VK_F1 && key <= kVirtualKeyF24)
    return QKeyCombination(modifiers, static_cast<Qt::Key>(Qt::Key_F1 + (key - VK_F1)));
  // Virtual keys of letters and digits are their upper-case characters.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
    return QKeyCombination(modifiers, static_cast<Qt::Key>(key));
  return std::nullopt;
}

}  // namespace

CFrameWidget::CFrameWidget(CWindow& owner)
    : m_pOwner(&owner), m_pClient(new CClientWidget(owner, this)) {
  setCentralWidget(m_pClient);
}

void CFrameWidget::Detach() {
  m_pOwner = nullptr;
  m_pClient->Detach();
}

void CFrameWidget::LoadMenu(std::span<const MenuItem> items) {
  if (items.empty()) return;
  AddMenuLevel(items, 0, *menuBar(), [this](unsigned id) { SendCommand(id); });
}

void CFrameWidget::LoadAccelerators(std::span<const AccelEntry> entries) {
  for (const AccelEntry& entry : entries) {
    if (const auto key = KeyOf(entry)) {
      auto* shortcut = new QShortcut(QKeySequence(*key), this);
      shortcut->setContext(Qt::WindowShortcut);
      const unsigned command = entry.command;
      connect(shortcut, &QShortcut::activated, this, [this, command] { SendCommand(command); });
    }
  }
}

void CFrameWidget::SendCommand(unsigned id) {
  if (m_pOwner != nullptr) m_pOwner->WindowProc(CMessage::Command(id, kCommandFromMenu));
}

void CFrameWidget::closeEvent(QCloseEvent* event) {
  // The window decides itself when it goes: closing destroys it, and its
  // widgets with it, once control is back in the loop.
  event->ignore();
  if (m_pOwner != nullptr) m_pOwner->DestroyWindow();
}

void CFrameWidget::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Minimising keeps the client size, so no resize tells the window.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && m_pOwner != nullptr)
    m_pOwner->WindowProc(CMessage::Size(SIZE_MINIMIZED, 0, 0));
}
