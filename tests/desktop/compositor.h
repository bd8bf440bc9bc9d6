#pragma once

// A Wayland compositor of the test's own: weston's headless backend with
// its desktop shell, drawing with pixman so that it can take screenshots.
// With the tests' module loaded (weston_test_module.cpp) it tells of each
// repaint, and a wait for the screen looks again only when it has changed.

#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "child_process.h"

namespace e2e {

class CCompositor {
 public:
  // Starts weston on a socket of its own, with the given module loaded when
  // one is named; IsUp() tells whether it did.
  explicit CCompositor(const QString& module = {});
  ~CCompositor();
  CCompositor(const CCompositor&) = delete;
  CCompositor& operator=(const CCompositor&) = delete;

  [[nodiscard]] static bool Installed();
  [[nodiscard]] bool IsUp() const { return m_bUp; }
  [[nodiscard]] bool IsRunning() const { return m_process.IsRunning(); }
  [[nodiscard]] const QString& Problem() const { return m_problem; }

  // This process's environment for a client of this compositor only: Qt's
  // Wayland platform, and no X display to fall back on.
  [[nodiscard]] QProcessEnvironment ClientEnvironment() const;
  // The whole output, through weston's screenshooter; a null image when it
  // could not be taken (then Problem() says why).
  [[nodiscard]] QImage Screenshot();
  // Takes screenshots, one now and one after each repaint, until `wanted`
  // holds for one or the time is up; the last screenshot either way.
  [[nodiscard]] QImage WaitForScreen(const std::function<bool(const QImage&)>& wanted, Milliseconds timeout);
  // Looks with `found` until it is true, again after each repaint; whether
  // it became true in time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& found, Milliseconds timeout);
  // What weston has written so far.
  [[nodiscard]] QByteArray Log();
  // With the tests' module loaded: the compositor asks every
  // window to close, as a desktop's close button does. False when the
  // request could not be sent.
  [[nodiscard]] bool AskWindowsToClose();

 private:
  // Without the module, or when a change brings no repaint, a wait looks
  // again after this at the latest.
  static constexpr Milliseconds kQuietLimit{250};

  void ForgetRepaints();

  QTemporaryDir m_runtimeDir;  // the socket's folder, private as Wayland wants it
  QTemporaryDir m_shotDir;     // where the screenshooter writes
  QString m_socket;
  CChildProcess m_process;
  int m_nRepaints = -1;  // the read end of the module's FIFO
  bool m_bUp = false;
  QString m_problem;
};

}  // namespace e2e
