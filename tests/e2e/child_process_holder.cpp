// A test process in miniature for the child process test: starts a
// long-lived program as the tests start theirs, tells its process id on
// standard output, then ends as a test can end without running a
// destructor: "abort" aborts at once, "wait" waits to be killed.

#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "child_process.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2) return 64;
  e2e::CChildProcess child;
  if (!child.Start(QStringLiteral("sleep"), {QStringLiteral("600")}, QProcessEnvironment::systemEnvironment()))
    return 1;
  std::printf("%lld\n", child.ProcessId());
  std::fflush(stdout);
  if (std::strcmp(argv[1], "abort") == 0) std::abort();
  for (;;) pause();
}
