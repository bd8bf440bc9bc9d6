#pragma once

// A program that a test starts: ended, at the latest, when the object goes,
// however the test ends.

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
  int code;
};

class CChildProcess {
 public:
  CChildProcess() = default;
  ~CChildProcess();
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;

  // False, with the reason in Error(), when the program could not start.
  [[nodiscard]] bool Start(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment,
                           const QString& workingDirectory = {});
  [[nodiscard]] bool IsRunning() const;
  [[nodiscard]] ExitResult WaitForExit(Milliseconds timeout);
  // The next line of standard output without its line end; nothing when
  // none came within `timeout` or the program ended.
  [[nodiscard]] std::optional<QByteArray> ReadLine(Milliseconds timeout);
  [[nodiscard]] QByteArray ReadAllOutput();
  [[nodiscard]] QByteArray ReadAllError();
  [[nodiscard]] QString Error() const { return m_process.errorString(); }
  // Asks the program to end, then forces it; waits until it has ended.
  void Stop();

 private:
  QProcess m_process;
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
