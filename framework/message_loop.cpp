/*
 * Runs a Qt event loop that a quit request ends, keeping a request made beforehand for the next
 * run.
 */
#include "framework/message_loop.h"

#include <QEventLoop>

namespace {

QEventLoop* g_pRunning = nullptr;
std::optional<int> g_pendingQuit;

}  // namespace

namespace message_loop {

int Run() {
  if (const auto code = TakePendingQuit()) return *code;
  QEventLoop loop;
  g_pRunning = &loop;
  const int code = loop.exec();
  g_pRunning = nullptr;
  g_pendingQuit.reset();
  return code;
}

void RequestQuit(int exitCode) {
  if (g_pRunning != nullptr)
    g_pRunning->exit(exitCode);
  else
    g_pendingQuit = exitCode;
}

// Taking empties the slot, so one request ends one run.
std::optional<int> TakePendingQuit() { return std::exchange(g_pendingQuit, std::nullopt); }

}  // namespace message_loop
