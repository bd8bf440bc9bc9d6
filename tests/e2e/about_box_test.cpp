// F1 opens the About box over the frame; Esc closes it.

#include <QFontDatabase>
#include <QGuiApplication>
#include <array>

#include "program_test.h"
#include "screen_checks.h"
#include "text_match.h"

namespace e2e {
namespace {

// The box's four texts, one under the other above its OK button.
const std::array<QString, 4> kTexts = {
    QStringLiteral("Microsoft Windows"), QStringLiteral("Microsoft Foundation Classes"),
    QStringLiteral("Zandrel, Windows!"), QStringLiteral("Version 3.0")};
constexpr int kTemplatePoints = 8;
// Centring may round half a pixel either way, and ink starts a pixel or
// so inside a glyph's advance.
constexpr int kCentreSlack = 2;

// The box asks for "Helv", which this system lacks: it shows the system's
// font at the template's size instead.
QFont BoxFont() {
  QFont font = QFontDatabase::hasFamily(QStringLiteral("Helv")) ? QFont(QStringLiteral("Helv"))
                                                                  : QGuiApplication::font();
  font.setPointSize(kTemplatePoints);
  return font;
}

using AboutBoxTest = ProgramTest;

TEST_F(AboutBoxTest, F1OpensTheBoxCentredOverTheFrameAndEscClosesIt) {
  const std::optional<MapValues> values = BundledMap();
  ASSERT_TRUE(values.has_value()) << "cannot read " << BundledMapPath();
  ASSERT_NO_FATAL_FAILURE(Start(*values));
  const QImage clean = Screenshot();

  // The keyboard focus follows the pointer.
  ASSERT_NO_FATAL_FAILURE(PointAt(m_frame));
  ASSERT_NO_FATAL_FAILURE(PressKey(QStringLiteral("F1")));
  const std::optional<QRect> box = m_pDesktop->WaitForWindow(kAboutTitle, kReactionTimeout);
  ASSERT_TRUE(box.has_value()) << "no window titled \"" << kAboutTitle.toStdString() << "\"";
  EXPECT_LE((box->center() - m_frame.center()).manhattanLength(), kCentreSlack)
      << "the box at " << Describe(*box) << " is not centred over the frame at " << Describe(m_frame);

  // Four lines of text and the button below them.
  const QImage shot = m_pDesktop->WaitForScreen(
      [&](const QImage& image) { return InkLines(image, *box).size() > kTexts.size(); },
      kReactionTimeout);
  Keep(shot, QStringLiteral("about-box"));
  const std::vector<QRect> lines = InkLines(shot, *box);
  ASSERT_GT(lines.size(), kTexts.size()) << "too few lines of text in the box at " << Describe(*box);
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    const TextMatch match = FindText(shot, AroundLine(lines[i]), kTexts[i], BoxFont());
    EXPECT_TRUE(IsSameText(match)) << "line " << i << " does not read \"" << kTexts[i].toStdString()
                                   << "\": " << Describe(match);
    EXPECT_LE(std::abs(lines[i].center().x() - box->center().x()), kCentreSlack)
        << "line " << i << " at " << Describe(lines[i]) << " is not centred in the box";
  }
  const QRect button = lines[kTexts.size()];
  EXPECT_LE(std::abs(button.center().x() - box->center().x()), kCentreSlack)
      << "the button at " << Describe(button) << " is not centred";

  ASSERT_NO_FATAL_FAILURE(PointAt(*box));
  ASSERT_NO_FATAL_FAILURE(PressKey(QStringLiteral("Escape")));
  EXPECT_TRUE(m_pDesktop->WaitUntilNoWindow(kAboutTitle, kReactionTimeout)) << "the box is still open";
  const auto restored = [&](const QImage& image) {
    return ChangedPixels(clean, image, MapOnScreen()).empty();
  };
  EXPECT_TRUE(restored(m_pDesktop->WaitForScreen(restored, kReactionTimeout)))
      << "the map is not painted again where the box was";
}

}  // namespace
}  // namespace e2e
