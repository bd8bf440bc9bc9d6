#pragma once

// A program that a test starts: ended, at the latest, when the object goes,
// or when the test's process ends in any other way (a crash, an abort, a
// kill at CTest's timeout), where no destructor runs: the kernel ends it
// with the thread that started it.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace e2e {

using Milliseconds = std::chrono::milliseconds;

struct ExitResult {
  bool finished;  // false: still running when the wait ended
  bool crashed;   // ended by a signal
  int code;       // the exit code, or the signal's number when crashed
};

class CChildProcess {
 public:
  CChildProcess() = default;
  ~CChildProcess();
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;

  // Before Start: the program may write a core file, as large as the
  // system allows, so that a crash leaves one where a test can see it.
  void AllowCoreFiles() { m_bCoreFiles = true; }
  // False, with the reason in Error(), when the program could not start.
  [[nodiscard]] bool Start(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment,
                           const QString& workingDirectory = {});
  [[nodiscard]] bool IsRunning() const;
  // The process's id while it runs, else 0.
  [[nodiscard]] qint64 ProcessId() const { return m_process.processId(); }
  [[nodiscard]] ExitResult WaitForExit(Milliseconds timeout);
  // The next line of standard output without its line end; nothing when
  // none came within `timeout` or the program ended.
  [[nodiscard]] std::optional<QByteArray> ReadLine(Milliseconds timeout);
  [[nodiscard]] QByteArray ReadAllOutput();
  [[nodiscard]] QByteArray ReadAllError();
  // What the running program has written to standard error by now, taking
  // in what is still on its way for up to `settle`.
  [[nodiscard]] QByteArray ReadErrorSoFar(Milliseconds settle = Milliseconds(200));
  [[nodiscard]] QString Error() const { return m_process.errorString(); }
  // Asks the program to end, then forces it; waits until it has ended.
  void Stop();

 private:
  QProcess m_process;
  bool m_bCoreFiles = false;
};

struct ToolResult {
  bool ok;  // ran to its end with exit code 0
  QByteArray output;
  QByteArray error;
};

// Runs a short-lived tool to its end, killed when it takes longer than
// `timeout`.
[[nodiscard]] ToolResult RunTool(const QString& program, const QStringList& arguments,
                                 const QProcessEnvironment& environment,
                                 Milliseconds timeout = Milliseconds(5000));

}  // namespace e2e
