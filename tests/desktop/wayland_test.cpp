// The program on Wayland, through Qt's Wayland platform, in weston's
// headless compositor: it starts, shows its window, paints the map, stays
// up, and ends when asked: by a signal, or by the compositor's close
// request with exit code 0, as on X11.

#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "child_process.h"
#include "compositor.h"
#include "kept_screenshots.h"
#include "program_test.h"
#include "screen_checks.h"

namespace e2e {
namespace {

// How long the program must stay up once its window shows.
constexpr Milliseconds kStaysUp(500);

class WaylandTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!CCompositor::Installed())
      GTEST_SKIP() << "weston is not installed, so there is no Wayland compositor to test on "
                      "(scripts/setup installs it)";
#ifdef ZANDREL_WESTON_TEST_MODULE
    m_pCompositor = std::make_unique<CCompositor>(QStringLiteral(ZANDREL_WESTON_TEST_MODULE));
#else
    m_pCompositor = std::make_unique<CCompositor>();
#endif
    ASSERT_TRUE(m_pCompositor->IsUp()) << m_pCompositor->Problem().toStdString();
    ASSERT_TRUE(m_workDir.isValid());
  }

  // Screenshots until the map shows on one, or the time is up; the last
  // screenshot, and where the map is on it.
  QImage WaitForMap(const MapValues& values, std::optional<QPoint>& origin, Milliseconds timeout) {
    return m_pCompositor->WaitForScreen(
        [&](const QImage& shot) { return (origin = FindMap(shot, values)).has_value(); }, timeout);
  }

  // Starts the program on the bundled map and returns once weston shows it.
  // Use with ASSERT_NO_FATAL_FAILURE.
  void StartOnTheBundledMap() {
    m_values = BundledMap();
    ASSERT_TRUE(m_values.has_value()) << "cannot read " << BundledMapPath();
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(BundledMapPath()), m_workDir.filePath(QStringLiteral("map1.txt"))));
    ASSERT_TRUE(
        m_program.Start(QStringLiteral(ZANDREL_PROGRAM), {}, m_pCompositor->ClientEnvironment(), m_workDir.path()))
        << m_program.Error().toStdString();
    const QImage shot = WaitForMap(*m_values, m_origin, kStartTimeout);
    ASSERT_FALSE(shot.isNull()) << m_pCompositor->Problem().toStdString();
    EXPECT_TRUE(KeepScreenshot(shot, QStringLiteral("wayland")));
    ASSERT_TRUE(m_origin.has_value()) << "the map shows nowhere on weston's screen; the program wrote: "
                                      << m_program.ReadAllError().toStdString();
  }

  // The compositor and its screen carry on without the program's window.
  void ExpectTheWindowGone() {
    EXPECT_TRUE(m_pCompositor->IsRunning()) << "weston went with the program: " << m_pCompositor->Log().toStdString();
    const auto gone = [&](const QImage& image) { return !FindMap(image, *m_values); };
    const QImage after = m_pCompositor->WaitForScreen(gone, kReactionTimeout);
    EXPECT_TRUE(!after.isNull() && gone(after)) << "the window is still on the screen";
  }

  std::unique_ptr<CCompositor> m_pCompositor;
  std::optional<MapValues> m_values;
  std::optional<QPoint> m_origin;  // where the map shows on weston's screen
  QTemporaryDir m_workDir;
  CChildProcess m_program;  // after the compositor: it goes first
};

TEST_F(WaylandTest, ShowsAndPaintsItsWindowStaysUpAndEnds) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheBundledMap());

  // Still there a while later, and the map with it: the window lives on.
  // (An end in that while ends the wait at once.)
  const ExitResult early = m_program.WaitForExit(kStaysUp);
  ASSERT_FALSE(early.finished) << "the program ended: " << m_program.ReadAllError().toStdString();
  const QImage later = m_pCompositor->Screenshot();
  EXPECT_TRUE(MapDifferences(later, *m_origin, *m_values).empty()) << "the map is no longer shown";
  EXPECT_EQ(m_program.ReadErrorSoFar().toStdString(), "CTheApp::InitInstance\n")
      << "the Wayland platform started without a complaint";

  // A polite request to end: the program goes at once, the compositor and
  // its screen carry on without the window.
  const qint64 pid = m_program.ProcessId();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
  const ExitResult exit = m_program.WaitForExit(kReactionTimeout);
  ASSERT_TRUE(exit.finished) << "the program is still running";
  EXPECT_TRUE(exit.crashed && exit.code == SIGTERM) << "ended by signal " << exit.code << ", not by SIGTERM";
  ExpectTheWindowGone();
}

TEST_F(WaylandTest, TheCompositorsCloseRequestEndsItWithZero) {
#ifndef ZANDREL_WESTON_TEST_MODULE
  GTEST_SKIP() << "built without libweston's headers (libweston-10-dev, which scripts/setup installs), so the "
                  "compositor cannot be made to ask the window to close";
#endif
  ASSERT_NO_FATAL_FAILURE(StartOnTheBundledMap());
  ASSERT_TRUE(m_pCompositor->AskWindowsToClose());
  const ExitResult exit = m_program.WaitForExit(kReactionTimeout);
  ASSERT_TRUE(exit.finished) << "the program is still running after the close request; it wrote:\n"
                             << m_program.ReadAllError().toStdString() << "weston wrote:\n"
                             << m_pCompositor->Log().toStdString();
  EXPECT_FALSE(exit.crashed) << "ended by signal " << exit.code;
  EXPECT_EQ(exit.code, 0);
  EXPECT_EQ(m_program.ReadAllError().toStdString(), "CTheApp::InitInstance\n") << "nothing else to say";
  ExpectTheWindowGone();
}

}  // namespace
}  // namespace e2e
