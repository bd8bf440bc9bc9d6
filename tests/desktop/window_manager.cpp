#include "window_manager.h"

#include <QStandardPaths>
#include <algorithm>

#include "virtual_display.h"

namespace e2e {
namespace {

const QString kOpenbox = QStringLiteral("openbox");
// Only a guard: the wait ends when openbox says it is ready.
constexpr Milliseconds kStartTimeout(30000);
// What openbox's start-up command sets on the root window once openbox has
// started: before then it may already name itself on the root window, yet
// a window mapped at that moment can be left unmanaged and never shown.
const QString kReadyProperty = QStringLiteral("ZANDREL_TEST_WINDOW_MANAGER_READY");
// The colour of the buttons' borders in openbox's default theme, Clearlooks.
constexpr QRgb kButtonBorder = qRgb(0x49, 0x67, 0x8B);

}  // namespace

bool CWindowManager::Installed() { return !QStandardPaths::findExecutable(kOpenbox).isEmpty(); }

CWindowManager::CWindowManager(const CVirtualDisplay& display, CDesktop& desktop) : m_desktop(desktop) {
  if (!m_home.isValid()) {
    m_problem = QStringLiteral("no folder for openbox's configuration");
    return;
  }
  // Empty folders of its own: the system's configuration, not a user's.
  QProcessEnvironment environment = display.Environment();
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "HOME"})
    environment.insert(QString::fromLatin1(variable), m_home.path());
  const QString ready = QStringLiteral("xprop -root -f %1 8s -set %1 ready").arg(kReadyProperty);
  if (!m_process.Start(kOpenbox, {QStringLiteral("--sm-disable"), QStringLiteral("--startup"), ready}, environment)) {
    m_problem = kOpenbox + QStringLiteral(" did not start: ") + m_process.Error();
    return;
  }
  const auto isReady = [&] { return m_desktop.Property(QStringLiteral("root"), kReadyProperty).has_value(); };
  (void)m_desktop.WaitUntil([&] { return isReady() || !m_process.IsRunning(); }, kStartTimeout);
  if (!isReady()) {
    m_problem = kOpenbox + QStringLiteral(" did not finish starting: ") +
                QString::fromLocal8Bit(m_process.ReadAllError());
    return;
  }
  m_bUp = true;
}

bool CWindowManager::WaitUntilActive(const QString& window, Milliseconds timeout) {
  // openbox names the window active when it offers it the focus; Qt takes
  // the keyboard focus itself a moment later, and a key pressed in between
  // can go nowhere. Both must have happened. The property reads
  // "window id # 0x…", in the same lower-case hex as the window's id.
  return m_desktop.WaitUntil(
      [&] {
        const std::optional<QString> active =
            m_desktop.Property(QStringLiteral("root"), QStringLiteral("_NET_ACTIVE_WINDOW"));
        return active && active->endsWith(QLatin1Char(' ') + window) && m_desktop.KeyboardFocus() == window;
      },
      timeout);
}

std::optional<QRect> CWindowManager::TitleBar(const QString& window, const QRect& client) {
  // Left, right, top and bottom: what the frame adds around the client.
  const std::optional<QString> extents = m_desktop.Property(window, QStringLiteral("_NET_FRAME_EXTENTS"));
  if (!extents) return std::nullopt;
  const QStringList parts = extents->split(QStringLiteral(", "));
  if (parts.size() != 4) return std::nullopt;
  const int left = parts[0].toInt();
  const int right = parts[1].toInt();
  const int top = parts[2].toInt();
  if (top <= 0) return std::nullopt;
  return QRect(client.left() - left, client.top() - top, client.width() + left + right, top);
}

std::vector<QRect> TitleBarButtons(const QImage& shot, const QRect& titleBar) {
  const QRect area = titleBar & shot.rect();
  // Each button's border is one connected run of the border colour.
  std::vector<QRect> buttons;
  std::vector<bool> seen(static_cast<std::size_t>(area.width() * area.height()), false);
  const auto index = [&](QPoint p) {
    return static_cast<std::size_t>((p.y() - area.top()) * area.width() + (p.x() - area.left()));
  };
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QPoint start(x, y);
      if (seen[index(start)] || shot.pixel(start) != kButtonBorder) continue;
      QRect bounds(start, QSize(1, 1));
      std::vector<QPoint> open = {start};
      seen[index(start)] = true;
      while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        bounds |= QRect(p, QSize(1, 1));
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint next = p + step;
          if (!area.contains(next) || seen[index(next)] || shot.pixel(next) != kButtonBorder) continue;
          seen[index(next)] = true;
          open.push_back(next);
        }
      }
      // A button is a square several pixels across, not a stray pixel.
      if (bounds.width() >= 6 && std::abs(bounds.width() - bounds.height()) <= 1) buttons.push_back(bounds);
    }
  }
  std::sort(buttons.begin(), buttons.end(), [](const QRect& a, const QRect& b) { return a.left() > b.left(); });
  return buttons;
}

}  // namespace e2e
