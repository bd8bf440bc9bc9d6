#include "desktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include "virtual_display.h"

namespace e2e {
namespace {

const QString kXdotool = QStringLiteral("xdotool");
const QString kXwininfo = QStringLiteral("xwininfo");
const QString kImport = QStringLiteral("import");
constexpr Milliseconds kPollInterval(20);

// A line of `xwininfo -root -tree`: id, "title", class, geometry. Under a
// window manager the program's windows are children of its frames, so the
// whole tree is searched.
const QRegularExpression kChildLine(
    QStringLiteral(R"line(^\s+(0x[0-9a-fA-F]+) "(.*)": \(.*\)\s+\d+x\d+[+-]\d+[+-]\d+\s+[+-]\d+[+-]\d+\s*$)line"));

int IntAfter(const QByteArray& text, const char* label) {
  const QRegularExpression pattern(QString::fromLatin1(label) + QStringLiteral(R"(\s*(-?\d+))"));
  const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace

CDesktop::CDesktop(const CVirtualDisplay& display) : m_environment(display.Environment()) {}

std::optional<QByteArray> CDesktop::Run(const QString& tool, const QStringList& arguments) {
  const ToolResult result = RunTool(tool, arguments, m_environment);
  if (!result.ok) {
    m_problem = tool + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
                QStringLiteral(" failed: ") + QString::fromLocal8Bit(result.error);
    return std::nullopt;
  }
  return result.output;
}

std::optional<QPoint> CDesktop::PointerPosition() {
  const auto shell = Run(kXdotool, {QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
  if (!shell) return std::nullopt;
  return QPoint(IntAfter(*shell, "X="), IntAfter(*shell, "Y="));
}

bool CDesktop::MovePointer(QPoint at) {
  const std::optional<QPoint> now = PointerPosition();
  if (!now) return false;
  // --sync waits for the pointer to move, which never happens when it is
  // there already.
  if (*now == at) return true;
  return Run(kXdotool, {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                        QString::number(at.x()), QString::number(at.y())})
      .has_value();
}

bool CDesktop::Click(QPoint at) {
  return MovePointer(at) &&
         Run(kXdotool, {QStringLiteral("click"), QStringLiteral("1")}).has_value();
}

bool CDesktop::Key(const QString& name) {
  return Run(kXdotool, {QStringLiteral("key"), name}).has_value();
}

QImage CDesktop::Screenshot() {
  const auto png = Run(kImport, {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
  if (!png) return {};
  QImage image = QImage::fromData(*png, "PNG");
  if (image.isNull()) {
    m_problem = QStringLiteral("the screenshot is no PNG image");
    return {};
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

std::optional<std::vector<CDesktop::Listed>> CDesktop::ListWindows(const QString& title) {
  const auto children = Run(kXwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
  if (!children) return std::nullopt;
  std::vector<Listed> found;
  for (const QByteArray& line : children->split('\n')) {
    const QRegularExpressionMatch match = kChildLine.match(QString::fromUtf8(line));
    if (!match.hasMatch() || match.captured(2) != title) continue;
    // A window that was made and then hidden is still listed; one that has
    // gone since the listing cannot be asked about.
    const auto info = Run(kXwininfo, {QStringLiteral("-id"), match.captured(1)});
    if (!info || !info->contains("Map State: IsViewable")) continue;
    found.push_back({match.captured(1),
                     QRect(IntAfter(*info, "Absolute upper-left X:"), IntAfter(*info, "Absolute upper-left Y:"),
                           IntAfter(*info, "Width:"), IntAfter(*info, "Height:"))});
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
  if (!listed || listed->empty()) return std::nullopt;
  return listed->front().id;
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
  const QRegularExpressionMatch match = kValue.match(QString::fromUtf8(text->trimmed()));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).trimmed();
}

std::optional<QRect> CDesktop::WaitForWindow(const QString& title, Milliseconds timeout) {
  const QDeadlineTimer deadline(timeout);
  for (;;) {
    const auto windows = WindowsTitled(title);
    if (windows && !windows->empty()) return windows->front();
    if (deadline.hasExpired()) return std::nullopt;
    QThread::msleep(kPollInterval.count());
  }
}

bool CDesktop::WaitUntilNoWindow(const QString& title, Milliseconds timeout) {
  const QDeadlineTimer deadline(timeout);
  for (;;) {
    const auto windows = WindowsTitled(title);
    if (windows && windows->empty()) return true;
    if (deadline.hasExpired()) return false;
    QThread::msleep(kPollInterval.count());
  }
}

QImage CDesktop::WaitForScreen(const std::function<bool(const QImage&)>& wanted, Milliseconds timeout) {
  const QDeadlineTimer deadline(timeout);
  for (;;) {
    QImage shot = Screenshot();
    if ((!shot.isNull() && wanted(shot)) || deadline.hasExpired()) return shot;
    QThread::msleep(kPollInterval.count());
  }
}

}  // namespace e2e
