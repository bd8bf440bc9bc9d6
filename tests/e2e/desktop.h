#pragma once

// What a person does at and sees on the virtual display: the pointer, the
// keyboard, the top-level windows and the screen's pixels, through the
// X tools. Input goes through the XTEST extension, as real input does.

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "child_process.h"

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
  // Runs an X tool on this display; its output, or nothing when it failed.
  [[nodiscard]] std::optional<QByteArray> Run(const QString& tool, const QStringList& arguments);
  // Polls until one such window is there; nothing on timeout.
  [[nodiscard]] std::optional<QRect> WaitForWindow(const QString& title, Milliseconds timeout);
  // Polls until no such window is left.
  [[nodiscard]] bool WaitUntilNoWindow(const QString& title, Milliseconds timeout);

  // Takes screenshots until `wanted` holds for one, or the time is up; the
  // last screenshot either way, so that a failing test can say what it saw.
  [[nodiscard]] QImage WaitForScreen(const std::function<bool(const QImage&)>& wanted,
                                     Milliseconds timeout);

 private:
  struct Listed {
    QString id;
    QRect rect;
  };
  [[nodiscard]] std::optional<std::vector<Listed>> ListWindows(const QString& title);
  [[nodiscard]] std::optional<QPoint> PointerPosition();

  QProcessEnvironment m_environment;
  QString m_problem;
};

}  // namespace e2e
