#include "compositor.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>

#include "screen_wait.h"

namespace e2e {
namespace {

const QString kWeston = QStringLiteral("weston");
const QString kScreenshooter = QStringLiteral("weston-screenshooter");
constexpr Milliseconds kStartTimeout(10000);

}  // namespace

bool CCompositor::Installed() {
  return !QStandardPaths::findExecutable(kWeston).isEmpty() &&
         !QStandardPaths::findExecutable(kScreenshooter).isEmpty();
}

CCompositor::CCompositor(const QString& module)
    : m_socket(QStringLiteral("zandrel-test-%1").arg(QCoreApplication::applicationPid())) {
  if (!m_runtimeDir.isValid() || !m_shotDir.isValid()) {
    m_problem = QStringLiteral("no folders for weston");
    return;
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("DISPLAY"));
  // The test module writes a byte here at every repaint; opened before
  // weston starts, so that the module finds a reader.
  const QByteArray repaints = m_runtimeDir.filePath(QStringLiteral("repaints")).toLocal8Bit();
  if (!module.isEmpty() && mkfifo(repaints.constData(), 0600) == 0) {
    m_nRepaints = open(repaints.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    environment.insert(QStringLiteral("ZANDREL_WESTON_REPAINTS"), QString::fromLocal8Bit(repaints));
  }
  // --debug lets the screenshooter in; --idle-time=0 keeps the screen from
  // blanking; no weston.ini of a user's.
  QStringList arguments = {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                           QStringLiteral("--socket=") + m_socket,          QStringLiteral("--width=1024"),
                           QStringLiteral("--height=768"),                  QStringLiteral("--idle-time=0"),
                           QStringLiteral("--debug"),                       QStringLiteral("--no-config")};
  if (!module.isEmpty()) arguments << QStringLiteral("--modules=") + module;
  // Its log in a file, which a test reads when it fails, rather than in a
  // pipe that nobody reads while a test runs.
  arguments << QStringLiteral("--log=") + m_runtimeDir.filePath(QStringLiteral("weston.log"));
  if (!m_process.Start(kWeston, arguments, environment)) {
    m_problem = kWeston + QStringLiteral(" did not start: ") + m_process.Error();
    return;
  }
  // Clients may connect once the socket is there; the shell that places
  // their windows is ready when a screenshot can be taken.
  const auto ready = [&] { return QFile::exists(m_runtimeDir.filePath(m_socket)) && !Screenshot().isNull(); };
  (void)WaitUntil([&] { return ready() || !m_process.IsRunning(); }, kStartTimeout);
  if (!ready()) {
    m_problem = kWeston + QStringLiteral(" did not come up: ") + QString::fromLocal8Bit(Log());
    return;
  }
  m_problem.clear();
  m_bUp = true;
}

CCompositor::~CCompositor() {
  if (m_nRepaints >= 0) close(m_nRepaints);
}

bool CCompositor::WaitUntil(const std::function<bool()>& found, Milliseconds timeout) {
  const QDeadlineTimer deadline(timeout);
  for (;;) {
    // Repaints so far are what `found` looks at.
    ForgetRepaints();
    if (found()) return true;
    if (deadline.hasExpired()) return false;
    // Without the module's FIFO poll only waits out the time.
    pollfd watched{m_nRepaints, POLLIN, 0};
    const Milliseconds wait = std::min(Milliseconds(deadline.remainingTime()), kQuietLimit);
    (void)poll(&watched, 1, static_cast<int>(wait.count()));
  }
}

QImage CCompositor::WaitForScreen(const std::function<bool(const QImage&)>& wanted, Milliseconds timeout) {
  return WaitForScreenOf(*this, wanted, timeout);
}

void CCompositor::ForgetRepaints() {
  char bytes[256];
  while (m_nRepaints >= 0 && read(m_nRepaints, bytes, sizeof bytes) > 0) {
  }
}

QProcessEnvironment CCompositor::ClientEnvironment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
  environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  environment.remove(QStringLiteral("DISPLAY"));
  return environment;
}

QImage CCompositor::Screenshot() {
  // The screenshooter writes wayland-screenshot-<time>.png into its
  // working folder, which holds nothing else.
  QDir shots(m_shotDir.path());
  for (const QString& old : shots.entryList(QDir::Files)) shots.remove(old);
  CChildProcess tool;
  if (!tool.Start(kScreenshooter, {}, ClientEnvironment(), m_shotDir.path())) {
    m_problem = kScreenshooter + QStringLiteral(": ") + tool.Error();
    return {};
  }
  const ExitResult exit = tool.WaitForExit(Milliseconds(5000));
  const QStringList files = shots.entryList({QStringLiteral("*.png")}, QDir::Files);
  if (!exit.finished || exit.crashed || exit.code != 0 || files.size() != 1) {
    m_problem = kScreenshooter + QStringLiteral(" took no screenshot: ") + QString::fromLocal8Bit(tool.ReadAllError());
    return {};
  }
  QImage image(shots.filePath(files.front()));
  shots.remove(files.front());
  return image.convertToFormat(QImage::Format_RGB32);
}

bool CCompositor::AskWindowsToClose() {
  const qint64 pid = m_process.ProcessId();
  return pid > 0 && ::kill(static_cast<pid_t>(pid), SIGUSR2) == 0;
}

QByteArray CCompositor::Log() {
  QFile log(m_runtimeDir.filePath(QStringLiteral("weston.log")));
  return (log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray()) + m_process.ReadAllOutput() +
         m_process.ReadAllError();
}

}  // namespace e2e
