// GoogleTest with a QApplication and the program's resources registered, as
// the program's executable registers them. Without a platform chosen the
// tests run on the offscreen one, so they never need a display.

#include <gtest/gtest.h>

#include <QApplication>

#include "framework/resource_registry.h"
#include "res/resource_set.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const CResourceRegistration resources(res::ProgramResources());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
