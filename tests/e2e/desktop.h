#pragma once

// What a person does at and sees on the virtual display: the pointer, the
// keyboard, the top-level windows and the screen's pixels. Input goes
// through the X tools and the XTEST extension, as real input does; the
// screen and the windows are read over a connection of the test's own,
// which also tells when they change, so that every wait for the screen or
// a window ends as soon as what it waits for is there.

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "child_process.h"
#include "display_connection.h"

namespace e2e {

class CVirtualDisplay;

class CDesktop {
 public:
  explicit CDesktop(const CVirtualDisplay& display);

  // Every call answers false or an empty result when a tool fails; then
  // Problem() tells what went wrong.
  [[nodiscard]] const QString& Problem() const { return m_problem; }

  [[nodiscard]] bool MovePointer(QPoint at);
  // A left click at `at`, screen pixels.
  [[nodiscard]] bool Click(QPoint at);
  // A key by its X name ("F1", "Escape", "Return"); it goes to the window
  // that has the keyboard focus.
  [[nodiscard]] bool Key(const QString& name);

  // The whole screen; a null image when it could not be taken.
  [[nodiscard]] QImage Screenshot();

  // Where the viewable top-level windows with exactly this title are;
  // nothing when the windows could not be listed.
  [[nodiscard]] std::optional<std::vector<QRect>> WindowsTitled(const QString& title);
  // The X id ("0x…") of the first viewable window with exactly this title.
  [[nodiscard]] std::optional<QString> WindowIdTitled(const QString& title);
  // The value of a property of a window (`id` "root" for the root window)
  // as xprop prints it; nothing when the window has none.
  [[nodiscard]] std::optional<QString> Property(const QString& id, const QString& name);
  // The X id ("0x…") of the window that has the keyboard focus.
  [[nodiscard]] std::optional<QString> KeyboardFocus();
  // Runs an X tool on this display; its output, or nothing when it failed.
  [[nodiscard]] std::optional<QByteArray> Run(const QString& tool, const QStringList& arguments);
  // Waits until one such window is there; nothing on timeout.
  [[nodiscard]] std::optional<QRect> WaitForWindow(const QString& title, Milliseconds timeout);
  // Waits until no such window is left.
  [[nodiscard]] bool WaitUntilNoWindow(const QString& title, Milliseconds timeout);

  // Takes a screenshot, and another at each change of the screen, until
  // `wanted` holds for one or the time is up; the last screenshot either
  // way, so that a failing test can say what it saw.
  [[nodiscard]] QImage WaitForScreen(const std::function<bool(const QImage&)>& wanted,
                                     Milliseconds timeout);
  // Looks with `found` until it is true, looking again at each change of
  // the screen, the top-level windows or the root window's properties;
  // whether it became true in time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& found, Milliseconds timeout);

 private:
  struct Listed {
    QString id;
    QRect rect;
  };
  [[nodiscard]] std::optional<std::vector<Listed>> ListWindows(const QString& title);

  QProcessEnvironment m_environment;
  CDisplayConnection m_connection;
  QString m_problem;
};

}  // namespace e2e
