// The program's main routine: the window system, then the application
// object that the program defines as a global.

#include <QCoreApplication>
#include <cstdio>

#include "framework/application.h"
#include "framework/window_system_session.h"
#include "res/resource_tables.h"

int main(int argc, char** argv) {
  const CWindowSystemSession windowSystem(argc, argv);
  const res::VersionInfo& version = res::Version();
  QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                              .arg(version.fileVersion[0])
                                              .arg(version.fileVersion[1])
                                              .arg(version.fileVersion[2])
                                              .arg(version.fileVersion[3]));
  CApplication* application = CApplication::Current();
  if (application == nullptr) {
    std::fputs("no application object\n", stderr);
    return 1;
  }
  return application->Run();
}
