// The program on a scaled X desktop (Xft.dpi, as desktops set it): the
// scale factor is rounded to a whole number, so at 1.5 as at 2 every tile
// is 32 pixels with frames exactly 2 pixels wide, and a diagonal path is
// one unbroken line, not blocks that touch at their corners.

#include <set>

#include "program_test.h"
#include "screen_checks.h"

namespace e2e {
namespace {

struct ScaleCase {
  const char* name;
  int dpi;    // 96 is a scale of 1
  int scale;  // what the program draws at
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

// The pixels of `area` of exactly this colour that are joined, side by side,
// to `from`.
std::set<std::pair<int, int>> JoinedPixels(const QImage& shot, const QRect& area, QPoint from, QRgb colour) {
  std::set<std::pair<int, int>> joined = {{from.x(), from.y()}};
  std::vector<QPoint> open = {from};
  while (!open.empty()) {
    const QPoint p = open.back();
    open.pop_back();
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint next = p + step;
      if (!area.contains(next) || shot.pixel(next) != colour || !joined.insert({next.x(), next.y()}).second) continue;
      open.push_back(next);
    }
  }
  return joined;
}

class ScaledDesktopTest : public ProgramTest, public testing::WithParamInterface<ScaleCase> {
 protected:
  // Room for the frame's default size, three quarters of the screen, to
  // hold the whole map at twice its size.
  [[nodiscard]] QSize ScreenSize() const override { return {2560, 2048}; }

  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Qt reads the desktop's scale from the X resources, as from a desktop
    // that sets Xft.dpi.
    const QString resources = QStringLiteral("Xft.dpi:\t%1\n").arg(GetParam().dpi);
    ASSERT_TRUE(m_pDesktop->Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                                          QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("8s"),
                                                          QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                                                          resources}))
        << m_pDesktop->Problem().toStdString();
    m_nScale = GetParam().scale;
  }
};

TEST_P(ScaledDesktopTest, DrawsWholePixelsAndAnUnbrokenPath) {
  // Start waits until the whole map shows, every tile pixel a square of
  // `scale` screen pixels: frames included.
  ASSERT_NO_FATAL_FAILURE(Start(OpenMap()));
  const std::vector<Cell> path = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
  ASSERT_NO_FATAL_FAILURE(ClickClient(CentrePoint(path.front())));
  ASSERT_NO_FATAL_FAILURE(ClickClient(CentrePoint(path.back())));
  const auto drawn = [&](const QImage& shot) {
    for (const Cell& cell : path)
      if (shot.pixel(ToScreen(CentrePoint(cell))) != kBlack) return false;
    return true;
  };
  const QImage shot = m_pDesktop->WaitForScreen(drawn, kReactionTimeout);
  Keep(shot, QStringLiteral("scaled-") + QString::fromLatin1(GetParam().name));
  ASSERT_TRUE(drawn(shot)) << "no line through the centres of the path's cells";

  // Every black pixel of the line joins the others side by side.
  const std::set<std::pair<int, int>> line =
      JoinedPixels(shot, MapOnScreen(), ToScreen(CentrePoint(path.front())), kBlack);
  int black = 0;
  for (int y = MapOnScreen().top(); y <= MapOnScreen().bottom(); ++y)
    for (int x = MapOnScreen().left(); x <= MapOnScreen().right(); ++x) black += shot.pixel(x, y) == kBlack;
  EXPECT_EQ(static_cast<int>(line.size()), black) << "the line falls apart into pieces";
  // As thick as the program's pixel: a diagonal step of it covers about
  // 2 x scale screen pixels per row.
  const int rows = (CentrePoint(path.back()).y() - CentrePoint(path.front()).y() + 1) * m_nScale;
  EXPECT_LE(black, rows * 3 * m_nScale) << "the line is too thick";
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledDesktopTest,
                         testing::Values(ScaleCase{"OneAndAHalf", 144, 2}, ScaleCase{"Two", 192, 2}),
                         [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
