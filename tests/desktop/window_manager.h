#pragma once

// A real window manager on a test's display: openbox with the system's own
// configuration, as a user of it gets it, and what it draws around a window.

#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "child_process.h"
#include "desktop.h"

namespace e2e {

class CVirtualDisplay;

class CWindowManager {
 public:
  // Starts openbox and waits until it has started and manages the
  // display; IsUp() tells whether it does.
  CWindowManager(const CVirtualDisplay& display, CDesktop& desktop);
  CWindowManager(const CWindowManager&) = delete;
  CWindowManager& operator=(const CWindowManager&) = delete;

  [[nodiscard]] static bool Installed();
  [[nodiscard]] bool IsUp() const { return m_bUp; }
  [[nodiscard]] const QString& Problem() const { return m_problem; }

  // Waits until the window with id `window` is the active one, which takes
  // the keys; false when it did not become so.
  [[nodiscard]] bool WaitUntilActive(const QString& window, Milliseconds timeout);

  // The title bar that the window manager draws above the window with id
  // `window`, whose client rectangle is `client`; nothing when it draws
  // none (yet).
  [[nodiscard]] std::optional<QRect> TitleBar(const QString& window, const QRect& client);

 private:
  CDesktop& m_desktop;
  QTemporaryDir m_home;  // its own configuration and cache folders, empty
  CChildProcess m_process;
  bool m_bUp = false;
  QString m_problem;
};

// The buttons in a title bar, right to left: close, maximise, iconify, as
// the theme draws them (squares bordered in one colour); empty when none
// is seen.
[[nodiscard]] std::vector<QRect> TitleBarButtons(const QImage& shot, const QRect& titleBar);

}  // namespace e2e
