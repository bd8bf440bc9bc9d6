// The built explorer started where no display can be reached: bad usage is
// bad usage (exit 64) with or without a display, and the missing display is
// told in the one line that `zandrel` gives, with nothing of Qt's before it.

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>

#include "child_process.h"
#include "program_test.h"

namespace e2e {
namespace {

struct StartCase {
  const char* name;
  QStringList arguments;
  int code;
  std::string error;  // all of standard error
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

const std::string kNoDisplayLine =
    "zandrel-explorer: no usable display: the xcb platform found no X display (DISPLAY is not set); set DISPLAY "
    "or WAYLAND_DISPLAY to a running display server, or start with -platform offscreen\n";

class ExplorerStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(ExplorerStartTest, ExitsWithTheRightCodeAndLine) {
  const StartCase& c = GetParam();
  QTemporaryDir workDir;
  QTemporaryDir runtimeDir;
  ASSERT_TRUE(workDir.isValid() && runtimeDir.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                           "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir.path());

  CChildProcess explorer;
  ASSERT_TRUE(explorer.Start(QStringLiteral(ZANDREL_EXPLORER), c.arguments, environment, workDir.path()))
      << explorer.Error().toStdString();
  const ExitResult exit = explorer.WaitForExit(kStartTimeout);
  ASSERT_TRUE(exit.finished) << "the explorer hangs";
  EXPECT_FALSE(exit.crashed) << "ended by signal " << exit.code;
  EXPECT_EQ(exit.code, c.code);
  EXPECT_EQ(explorer.ReadAllError().toStdString(), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExplorerStartTest,
    testing::Values(
        StartCase{"NoDisplay", {}, 1, kNoDisplayLine},
        StartCase{"UnknownOption", {QStringLiteral("--no-such-option")}, 64,
                  "zandrel-explorer: Unknown option 'no-such-option'. See --help.\n"},
        // The window system's own options are not the program's to refuse.
        StartCase{"UnknownOptionAmongTheWindowSystems",
                  {QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-style"),
                   QStringLiteral("Fusion"), QStringLiteral("-x")},
                  64, "zandrel-explorer: Unknown option 'x'. See --help.\n"},
        StartCase{"TwoMapFiles", {QStringLiteral("a.txt"), QStringLiteral("b.txt")}, 64,
                  "zandrel-explorer: One map file at most. See --help.\n"},
        StartCase{"WindowSystemOptionsOnly",
                  {QStringLiteral("-geometry"), QStringLiteral("640x480"), QStringLiteral("--reverse"),
                   QStringLiteral("map1.txt")},
                  1, kNoDisplayLine}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
