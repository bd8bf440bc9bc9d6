/*
 * Acts on an X display and watches it, over two routes. Input and window properties go through
 * xdotool and xprop, run as child processes in the display's environment; windows, pointer, focus
 * and pixels are read over m_connection. The waits for windows rest on WaitUntil, which looks,
 * sleeps until the connection reports a change and looks again. Failures of either route leave
 * their reason in m_problem, which a later success does not clear.
 */
#include "desktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include "screen_wait.h"
#include "virtual_display.h"

namespace e2e {
namespace {

const QString kXdotool = QStringLiteral("xdotool");

}  // namespace

CDesktop::CDesktop(const CVirtualDisplay& display)
    : m_environment(display.Environment()), m_connection(display.Name()) {
  if (!m_connection.IsOpen()) m_problem = m_connection.Problem();
}

// Blocks until the tool has ended or RunTool's default time limit of five seconds is over.
std::optional<QByteArray> CDesktop::Run(const QString& tool, const QStringList& arguments) {
  const ToolResult result = RunTool(tool, arguments, m_environment);
  if (!result.ok) {
    m_problem = tool + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                QStringLiteral(" failed: ") + QString::fromLocal8Bit(result.error);
    return std::nullopt;
  }
  return result.output;
}

bool CDesktop::MovePointer(QPoint at) {
  const std::optional<QPoint> now = m_connection.Pointer();
  if (!now) {
    m_problem = QStringLiteral("the pointer's position could not be read");
    return false;
  }
  // --sync waits for the pointer to move, which never happens when it is
  // there already.
  if (*now == at) return true;
  // Should the pointer never move, --sync keeps xdotool waiting until RunTool's time limit makes
  // this a failure.
  return Run(kXdotool, {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                        QString::number(at.x()), QString::number(at.y())})
      .has_value();
}

// xdotool clicks wherever the pointer is, so the move must succeed first; otherwise no click is
// sent.
bool CDesktop::Click(QPoint at) {
  return MovePointer(at) &&
         Run(kXdotool, {QStringLiteral("click"), QStringLiteral("1")}).has_value();
}

bool CDesktop::Key(const QString& name) {
  return Run(kXdotool, {QStringLiteral("key"), name}).has_value();
}

QImage CDesktop::Screenshot() {
  QImage image = m_connection.Screenshot();
  if (image.isNull()) m_problem = m_connection.Problem();
  return image;
}

std::optional<std::vector<CDesktop::Listed>> CDesktop::ListWindows(const QString& title) {
  // Under a window manager the program's windows are children of its
  // frames: the whole tree is searched.
  const auto windows = m_connection.TitledWindows();
  // A failed listing stays distinct from an empty one, because WaitUntilNoWindow takes an empty
  // list as proof that the window is gone.
  if (!windows) {
    m_problem = QStringLiteral("the windows could not be listed");
    return std::nullopt;
  }
  std::vector<Listed> found;
  for (const CDisplayConnection::Window& window : *windows) {
    // Ids are written as lower-case hex without padding, 4194305 as "0x400001". KeyboardFocus
    // writes them the same way, so the two can be compared as strings.
    if (window.title == title) found.push_back({QStringLiteral("0x%1").arg(window.id, 0, 16), window.rect});
  }
  return found;
}

std::optional<std::vector<QRect>> CDesktop::WindowsTitled(const QString& title) {
  const auto listed = ListWindows(title);
  if (!listed) return std::nullopt;
  std::vector<QRect> rects;
  for (const Listed& window : *listed) rects.push_back(window.rect);
  return rects;
}

std::optional<QString> CDesktop::WindowIdTitled(const QString& title) {
  const auto listed = ListWindows(title);
  // With several matches the first in the connection's tree walk wins. No match also gives
  // nothing, but leaves m_problem untouched.
  if (!listed || listed->empty()) return std::nullopt;
  return listed->front().id;
}

std::optional<QString> CDesktop::KeyboardFocus() {
  const std::optional<std::uint32_t> focus = m_connection.InputFocus();
  // Also empty when the focus is on no particular window.
  if (!focus) return std::nullopt;
  return QStringLiteral("0x%1").arg(*focus, 0, 16);
}

std::optional<QString> CDesktop::Property(const QString& id, const QString& name) {
  const QStringList window = id == QLatin1String("root") ? QStringList{QStringLiteral("-root")}
                                                          : QStringList{QStringLiteral("-id"), id};
  const auto text = Run(QStringLiteral("xprop"), window + QStringList{name});
  if (!text) return std::nullopt;
  // "NAME(TYPE) = value", or "NAME(WINDOW): window id # 0x…"; a property
  // that is not there reads "NAME:  not found."
  static const QRegularExpression kValue(QStringLiteral(R"(^[^(\s]+\([^)]*\)(?: = |: )(.*)$)"),
                                         QRegularExpression::DotMatchesEverythingOption);
  // WM_NAME(STRING) = "Map" yields "Map" with its quotes; _NET_ACTIVE_WINDOW(WINDOW): window id #
  // 0x400001 yields the text from "window" on. The dot matches line ends too, so a value of
  // several lines is kept whole.
  const QRegularExpressionMatch match = kValue.match(QString::fromUtf8(text->trimmed()));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).trimmed();
}

bool CDesktop::WaitUntil(const std::function<bool()>& found, Milliseconds timeout) {
  const QDeadlineTimer deadline(timeout);
  for (;;) {
    // Must come before the look: a change that happens during or after the look is then still
    // pending and ends the wait at once. Forgetting after the look would lose it.
    m_connection.ForgetChanges();
    if (found()) return true;
    // Tested after the look, so there is at least one look even with a timeout of zero, and a last
    // one after the final wait.
    if (deadline.hasExpired()) return false;
    m_connection.WaitForChange(Milliseconds(deadline.remainingTime()));
  }
}

std::optional<QRect> CDesktop::WaitForWindow(const QString& title, Milliseconds timeout) {
  std::optional<QRect> window;
  (void)WaitUntil(
      [&] {
        // A listing that fails counts as "not there yet", and the wait goes on.
        const auto windows = WindowsTitled(title);
        if (windows && !windows->empty()) window = windows->front();
        return window.has_value();
      },
      timeout);
  return window;
}

bool CDesktop::WaitUntilNoWindow(const QString& title, Milliseconds timeout) {
  return WaitUntil(
      [&] {
        const auto windows = WindowsTitled(title);
        // A listing that fails must not pass for a closed window.
        return windows && windows->empty();
      },
      timeout);
}

QImage CDesktop::WaitForScreen(const std::function<bool(const QImage&)>& wanted, Milliseconds timeout) {
  return WaitForScreenOf(*this, wanted, timeout);
}

}  // namespace e2e
