// The program's main routine: the window system, then the application
// object that the program defines as a global.

#include <QCoreApplication>
#include <cstdio>

#include "framework/application.h"
#include "framework/resource_registry.h"
#include "framework/window_system_session.h"

int main(int argc, char** argv) {
  // A local of main, so the session is set up before the application runs and outlives it.
  const CWindowSystemSession windowSystem(argc, argv);
  if (const VersionInfo* version = FindVersionInfo(VS_VERSION_INFO))
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                                .arg(version->fileVersion[0])
                                                .arg(version->fileVersion[1])
                                                .arg(version->fileVersion[2])
                                                .arg(version->fileVersion[3]));
  // Null means no application object exists, which ends the program with code 1 before anything
  // runs.
  CApplication* application = CApplication::Current();
  if (application == nullptr) {
    std::fputs("no application object\n", stderr);
    return 1;
  }
  const int exitCode = application->Run();
  windowSystem.EndEarlyOnWayland(exitCode);
  return exitCode;
}
