#pragma once

// An X server of the test's own, without a window manager: Xvfb on a
// display that it picks itself, so that tests running side by side never
// share one.

#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include "child_process.h"

namespace e2e {

class CVirtualDisplay {
 public:
  // Starts the server; IsUp() tells whether it came up.
  explicit CVirtualDisplay(QSize screen);
  CVirtualDisplay(const CVirtualDisplay&) = delete;
  CVirtualDisplay& operator=(const CVirtualDisplay&) = delete;

  // Whether Xvfb is installed at all.
  [[nodiscard]] static bool Installed();

  [[nodiscard]] bool IsUp() const { return !m_name.isEmpty(); }
  // Why it did not come up.
  [[nodiscard]] const QString& Problem() const { return m_problem; }
  // ":N"
  [[nodiscard]] const QString& Name() const { return m_name; }
  // This process's environment with DISPLAY set to this server.
  [[nodiscard]] QProcessEnvironment Environment() const;

 private:
  CChildProcess m_server;
  QString m_name;
  QString m_problem;
};

}  // namespace e2e
