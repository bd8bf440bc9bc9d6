// A test process in miniature for the child process test: starts a
// long-lived program as the tests start theirs, tells its process id on
// standard output, then waits for the signal that ends it as a test can
// end without running a destructor (an abort, a crash, CTest's kill).

#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>

#include "child_process.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  e2e::CChildProcess child;
  if (!child.Start(QStringLiteral("sleep"), {QStringLiteral("600")}, QProcessEnvironment::systemEnvironment()))
    return 1;
  std::printf("%lld\n", child.ProcessId());
  std::fflush(stdout);
  for (;;) pause();
}
