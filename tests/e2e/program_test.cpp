/*
 * Brings the program under test to a known state and gives test bodies their input and screenshot
 * helpers. SetUp builds the display, the desktop on it and the environment; Start writes the map
 * file and hands over to StartProgram, which launches the process and works out m_frame and
 * m_clientOrigin. The click helper converts through that origin, so a test starts the program
 * before it clicks. Failures inside the helpers are fatal only to the helper itself, hence the
 * callers' ASSERT_NO_FATAL_FAILURE.
 */
#include "program_test.h"

#include "kept_screenshots.h"
#include "screen_checks.h"
#include "tests/support/maps/map_text.h"

namespace e2e {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

void ProgramTest::SetUp() {
  // GTEST_SKIP returns from SetUp at once, so m_pDisplay and m_pDesktop stay null, and GoogleTest
  // does not run the test body.
  if (!CVirtualDisplay::Installed())
    GTEST_SKIP() << "Xvfb is not installed, so there is no X display to run the program on "
                    "(scripts/setup installs it)";
  m_pDisplay = std::make_unique<CVirtualDisplay>(ScreenSize());
  ASSERT_TRUE(m_pDisplay->IsUp()) << m_pDisplay->Problem().toStdString();
  m_pDesktop = std::make_unique<CDesktop>(*m_pDisplay);
  ASSERT_TRUE(m_workDir.isValid());
  ASSERT_TRUE(m_runtimeDir.isValid());

  m_environment = m_pDisplay->Environment();
  // A real X window: whatever platform the tests around it use.
  m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  m_environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
}

void ProgramTest::Start(const MapValues& values) {
  // The file must exist before the launch, in the directory that becomes the program's working
  // directory.
  const QString map = m_workDir.filePath(QStringLiteral("map1.txt"));
  ASSERT_TRUE(test_map::WriteMapFile(map.toStdString(), values)) << "cannot write " << map.toStdString();
  StartProgram(QStringLiteral(ZANDREL_PROGRAM), m_workDir.path(), values);
}

void ProgramTest::StartProgram(const QString& program, const QString& workingDirectory,
                               const MapValues& values) {
  m_values = values;
  ASSERT_TRUE(m_program.Start(program, {}, m_environment, workingDirectory))
      << program.toStdString() << ": " << m_program.Error().toStdString();

  const std::optional<QRect> frame = m_pDesktop->WaitForWindow(kFrameTitle, kStartTimeout);
  ASSERT_TRUE(frame.has_value()) << "no window titled \"" << kFrameTitle.toStdString() << "\"; "
                                 << m_pDesktop->Problem().toStdString() << "; the program "
                                 << (m_program.IsRunning() ? "still runs" : "has ended") << " and wrote: "
                                 << m_program.ReadErrorSoFar().toStdString();
  m_frame = *frame;

  // The client area starts below the menu bar: found on the screen, then
  // the map must show there, every pixel of it.
  std::vector<std::string> differences;
  // Each look overwrites m_clientOrigin and differences, so after a timeout they still describe
  // the last look that found a client top.
  const QImage shot = m_pDesktop->WaitForScreen(
      [&](const QImage& image) {
        const std::optional<int> top = ClientTop(image, m_frame);
        if (!top) return false;
        m_clientOrigin = QPoint(m_frame.left(), *top);
        differences = MapDifferences(image, m_clientOrigin, m_values, 5, m_nScale);
        return differences.empty();
      },
      kStartTimeout);
  ASSERT_FALSE(shot.isNull()) << m_pDesktop->Problem().toStdString();
  // Without this check a client area that was never found would pass: the lambda returns early
  // then, and differences is still empty.
  ASSERT_TRUE(ClientTop(shot, m_frame).has_value())
      << "no client area below a menu bar in the frame at " << Describe(m_frame);
  ASSERT_EQ(differences, std::vector<std::string>()) << "the map at client origin "
                                                     << Describe(m_clientOrigin) << ":\n"
                                                     << Joined(differences);
}

void ProgramTest::ClickClient(QPoint at) {
  // With origin (0, 30) and scale 2, client pixel (60, 12) is clicked at screen pixel (120, 54).
  ASSERT_TRUE(m_pDesktop->Click(ToScreen(at))) << m_pDesktop->Problem().toStdString();
}

void ProgramTest::PointAt(const QRect& window) {
  ASSERT_TRUE(m_pDesktop->MovePointer(window.center())) << m_pDesktop->Problem().toStdString();
}

void ProgramTest::PressKey(const QString& name) {
  ASSERT_TRUE(m_pDesktop->Key(name)) << m_pDesktop->Problem().toStdString();
}

QImage ProgramTest::Screenshot() {
  QImage shot = m_pDesktop->Screenshot();
  // ASSERT_ macros need a function returning void, so a failed read is only recorded here and the
  // caller still receives the null image.
  EXPECT_FALSE(shot.isNull()) << m_pDesktop->Problem().toStdString();
  return shot;
}

void ProgramTest::Keep(const QImage& shot, const QString& name) const {
  // Not fatal: a screenshot that cannot be saved fails the test but lets its remaining checks run.
  EXPECT_TRUE(KeepScreenshot(shot, name)) << "cannot keep the screenshot " << name.toStdString();
}

}  // namespace e2e
