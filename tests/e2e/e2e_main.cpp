// GoogleTest for tests that drive the program from outside. They start
// processes and read screenshots; the fonts they compare texts with need a
// QGuiApplication, which runs on the offscreen platform: only the program
// under test has a window on the X display.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <vector>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::vector<char*> arguments(argv, argv + argc);
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  arguments.push_back(platformOption);
  arguments.push_back(platform);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  QGuiApplication application(count, arguments.data());
  return RUN_ALL_TESTS();
}
