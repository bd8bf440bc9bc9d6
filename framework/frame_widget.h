#pragma once

// Framework-internal: a top-level frame window on Qt: menu bar, shortcuts,
// and the client area below the menu bar.

#include <QMainWindow>
#include <span>

#include "framework/resource_format.h"

class CClientWidget;
class CWindow;

class CFrameWidget : public QMainWindow {
 public:
  explicit CFrameWidget(CWindow& owner);
  CFrameWidget(const CFrameWidget&) = delete;
  CFrameWidget& operator=(const CFrameWidget&) = delete;

  // The window object is going away: no more messages go to it.
  void Detach();
  [[nodiscard]] CClientWidget& Client() { return *m_pClient; }

  // Builds the menu bar from a menu resource; each item sends its command.
  void LoadMenu(std::span<const MenuItem> items);
  // Installs an accelerator table; the keys work while this window is active.
  void LoadAccelerators(std::span<const AccelEntry> entries);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SendCommand(unsigned id);

  CWindow* m_pOwner;
  CClientWidget* m_pClient;  // owned by Qt as the central widget
};
