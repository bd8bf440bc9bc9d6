/*
 * Starts a program through QProcess, reads what it writes and makes sure it is gone when its owner
 * is done with it. Start ties the child to the starting thread inside the kernel; Stop, which the
 * destructor also runs, covers the ordinary end. The waits and reads in between share one QProcess
 * and count on standard output being its read channel. RunTool strings these steps together for a
 * tool that is expected to end by itself.
 */
#include "child_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDeadlineTimer>

namespace e2e {
namespace {

// Bounds the wait for the start as well as both waits in Stop.
constexpr Milliseconds kPoliteEnd(2000);

int Count(Milliseconds duration) { return static_cast<int>(duration.count()); }

}  // namespace

CChildProcess::~CChildProcess() { Stop(); }

bool CChildProcess::Start(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment, const QString& workingDirectory) {
  // Taken before the fork: in the child, getpid would answer the child's own id.
  const pid_t test = getpid();
  const bool coreFiles = m_bCoreFiles;
  // In the child, between fork and exec: only calls that are safe there.
  m_process.setChildProcessModifier([test, coreFiles] {
    // Killed when the test's thread that started it ends, however it
    // ends; and at once when that happened before the request was made.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no signal will come; the child has a new parent
    // by then, which this comparison notices.
    if (getppid() != test) _exit(127);
    if (coreFiles) {
      rlimit limit{};
      if (getrlimit(RLIMIT_CORE, &limit) == 0) {
        // A process may raise its soft limit up to the hard one without privileges.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_CORE, &limit);
      }
    }
  });
  m_process.setProcessEnvironment(environment);
  if (!workingDirectory.isEmpty()) m_process.setWorkingDirectory(workingDirectory);
  m_process.start(program, arguments);
  return m_process.waitForStarted(Count(kPoliteEnd));
}

bool CChildProcess::IsRunning() const { return m_process.state() != QProcess::NotRunning; }

ExitResult CChildProcess::WaitForExit(Milliseconds timeout) {
  // waitForFinished is also false for a process that has already ended, so the state is asked
  // again before this counts as a timeout.
  if (IsRunning() && !m_process.waitForFinished(Count(timeout)) && IsRunning())
    return {false, false, 0};
  return {true, m_process.exitStatus() == QProcess::CrashExit, m_process.exitCode()};
}

std::optional<QByteArray> CChildProcess::ReadLine(Milliseconds timeout) {
  const QDeadlineTimer deadline(timeout);
  // Buffered lines come first, so a complete line is still handed out after the program has ended.
  while (!m_process.canReadLine()) {
    if (deadline.hasExpired() || !IsRunning()) return std::nullopt;
    m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
  }
  return m_process.readLine().trimmed();
}

QByteArray CChildProcess::ReadAllOutput() { return m_process.readAllStandardOutput(); }

QByteArray CChildProcess::ReadAllError() { return m_process.readAllStandardError(); }

QByteArray CChildProcess::ReadErrorSoFar(Milliseconds settle) {
  // Output reaches QProcess only while something waits on it.
  m_process.setReadChannel(QProcess::StandardError);
  // Each arrival starts a new wait: with 200 ms, output at 150 and 300 ms ends the loop at about
  // 500 ms.
  while (m_process.waitForReadyRead(Count(settle))) {
  }
  // ReadLine reads from the current channel, so standard output must be current again.
  m_process.setReadChannel(QProcess::StandardOutput);
  return m_process.readAllStandardError();
}

// Takes up to two seconds after SIGTERM and two more after SIGKILL.
void CChildProcess::Stop() {
  if (!IsRunning()) return;
  m_process.terminate();
  if (m_process.waitForFinished(Count(kPoliteEnd))) return;
  m_process.kill();
  m_process.waitForFinished(Count(kPoliteEnd));
}

ToolResult RunTool(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment, Milliseconds timeout) {
  CChildProcess tool;
  if (!tool.Start(program, arguments, environment))
    return {false, {}, (program + ": " + tool.Error()).toUtf8()};
  const ExitResult exit = tool.WaitForExit(timeout);
  ToolResult result{exit.finished && !exit.crashed && exit.code == 0, tool.ReadAllOutput(),
                    tool.ReadAllError()};
  // The output gathered so far is kept; the tool itself is stopped by the destructor on return.
  if (!exit.finished) result.error += program.toUtf8() + " took too long";
  return result;
}

}  // namespace e2e
