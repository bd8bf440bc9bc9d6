#include "compositor.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace e2e {
namespace {

const QString kWeston = QStringLiteral("weston");
const QString kScreenshooter = QStringLiteral("weston-screenshooter");
constexpr Milliseconds kStartTimeout(10000);
constexpr Milliseconds kPollInterval(50);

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
  // --debug lets the screenshooter in; --idle-time=0 keeps the screen from
  // blanking; no weston.ini of a user's.
  QStringList arguments = {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                           QStringLiteral("--socket=") + m_socket,          QStringLiteral("--width=1024"),
                           QStringLiteral("--height=768"),                  QStringLiteral("--idle-time=0"),
                           QStringLiteral("--debug"),                       QStringLiteral("--no-config")};
  if (!module.isEmpty()) arguments << QStringLiteral("--modules=") + module;
  if (!m_process.Start(kWeston, arguments, environment)) {
    m_problem = kWeston + QStringLiteral(" did not start: ") + m_process.Error();
    return;
  }
  // Clients may connect once the socket is there; the shell that places
  // their windows is ready when a screenshot can be taken.
  const QDeadlineTimer deadline(kStartTimeout);
  while (!QFile::exists(m_runtimeDir.filePath(m_socket)) || Screenshot().isNull()) {
    if (deadline.hasExpired() || !m_process.IsRunning()) {
      m_problem = kWeston + QStringLiteral(" did not come up: ") + QString::fromLocal8Bit(Log());
      return;
    }
    QThread::msleep(kPollInterval.count());
  }
  m_problem.clear();
  m_bUp = true;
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
  m_log += m_process.ReadAllOutput() + m_process.ReadAllError();
  return m_log;
}

}  // namespace e2e
