// Another program destroys the frame's X window outright (xdotool
// windowclose): the program ends with exit code 0, as when the window is
// closed, also while one of its boxes is open, and writes nothing more.

#include "program_test.h"

namespace e2e {
namespace {

struct DestroyCase {
  const char* name;
  MapValues values;
  std::vector<Cell> clicks;  // before the window goes
  bool about;                // F1 before the window goes
  QString box;               // the box that is then open, if any
};

void PrintTo(const DestroyCase& c, std::ostream* out) { *out << c.name; }

class DestroyedWindowTest : public ProgramTest, public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyedWindowTest, EndsTheProgramWithZero) {
  const DestroyCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(c.values));
  for (const Cell& cell : c.clicks) ASSERT_NO_FATAL_FAILURE(ClickClient(CentrePoint(cell)));
  if (c.about) {
    ASSERT_NO_FATAL_FAILURE(PointAt(m_frame));
    ASSERT_NO_FATAL_FAILURE(PressKey(QStringLiteral("F1")));
  }
  if (!c.box.isEmpty()) {
    ASSERT_TRUE(m_pDesktop->WaitForWindow(c.box, kReactionTimeout).has_value())
        << "no window titled \"" << c.box.toStdString() << "\"";
  }

  const std::optional<QString> frame = m_pDesktop->WindowIdTitled(kFrameTitle);
  ASSERT_TRUE(frame.has_value()) << m_pDesktop->Problem().toStdString();
  ASSERT_TRUE(m_pDesktop->Run(QStringLiteral("xdotool"), {QStringLiteral("windowclose"), *frame}))
      << m_pDesktop->Problem().toStdString();

  const ExitResult exit = m_program.WaitForExit(kReactionTimeout);
  ASSERT_TRUE(exit.finished) << "the program runs on without its window";
  EXPECT_FALSE(exit.crashed) << "ended by signal " << exit.code;
  EXPECT_EQ(exit.code, 0);
  // Not even about the X errors that cleaning up a vanished window causes.
  EXPECT_EQ(m_program.ReadAllError().toStdString(), "CTheApp::InitInstance\n");
  if (!c.box.isEmpty()) {
    EXPECT_TRUE(m_pDesktop->WaitUntilNoWindow(c.box, kReactionTimeout));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DestroyedWindowTest,
    testing::Values(DestroyCase{"Frame", OpenMap(), {}, false, {}},
                    DestroyCase{"FrameWithTheAboutBoxOpen", OpenMap(), {}, true, kAboutTitle},
                    DestroyCase{"FrameWithTheErrorBoxOpen", test_map::WalledInCorner(), {{0, 0}, {5, 5}},
                                false, kErrorTitle}),
    [](const testing::TestParamInfo<DestroyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
