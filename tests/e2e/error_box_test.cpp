// A start that no path reaches: the search's error box, and after Enter
// the end of the program with exit code 0.

#include <QGuiApplication>

#include "program_test.h"
#include "screen_checks.h"
#include "text_match.h"

namespace e2e {
namespace {

const QString kErrorText =
    QStringLiteral("No more nodes on OPEN: Perhaps tilenum destination not reachable!");
// The error icon is a red disc of about 32 pixels across.
constexpr int kIconSize = 24;

struct UnreachableCase {
  const char* name;
  std::optional<MapValues> (*values)();  // nothing: the map file cannot be read
  Cell start;
  Cell destination;
};

void PrintTo(const UnreachableCase& unreachable, std::ostream* out) { *out << unreachable.name; }

std::optional<MapValues> WalledInCorner() { return test_map::WalledInCorner(); }

class ErrorBoxTest : public ProgramTest, public testing::WithParamInterface<UnreachableCase> {};

TEST_P(ErrorBoxTest, ShowsTheErrorBoxAndEnterEndsTheProgramWithZero) {
  const UnreachableCase& unreachable = GetParam();
  const std::optional<MapValues> values = unreachable.values();
  ASSERT_TRUE(values.has_value()) << "cannot read " << BundledMapPath();
  ASSERT_NO_FATAL_FAILURE(Start(*values));
  ASSERT_EQ(ValueAt(m_values, unreachable.start), 0) << "the start must be floor";
  ASSERT_EQ(ValueAt(m_values, unreachable.destination), 0) << "the destination must be floor";

  ASSERT_NO_FATAL_FAILURE(ClickClient(CentrePoint(unreachable.start)));
  ASSERT_NO_FATAL_FAILURE(ClickClient(CentrePoint(unreachable.destination)));
  const std::optional<QRect> box = m_pDesktop->WaitForWindow(kErrorTitle, kReactionTimeout);
  ASSERT_TRUE(box.has_value()) << "no window titled \"" << kErrorTitle.toStdString() << "\"";
  // The error icon, and the text right of it in the box's font.
  const auto shown = [&](const QImage& image) { return RedArea(image, *box).has_value(); };
  const QImage shot = m_pDesktop->WaitForScreen(shown, kReactionTimeout);
  Keep(shot, QStringLiteral("error-box-") + QString::fromLatin1(unreachable.name));
  const std::optional<QRect> icon = RedArea(shot, *box);
  ASSERT_TRUE(icon.has_value()) << "no error icon in the box at " << Describe(*box);
  EXPECT_GE(icon->width(), kIconSize);
  EXPECT_GE(icon->height(), kIconSize);
  const QRect rightOfIcon(QPoint(icon->right() + 1, box->top()), box->bottomRight());
  const std::vector<QRect> lines = InkLines(shot, rightOfIcon);
  ASSERT_FALSE(lines.empty()) << "no text right of the icon";
  // The box's text is in the application's font.
  const TextMatch text =
      FindText(shot, AroundLine(lines.front()) & rightOfIcon, kErrorText, QGuiApplication::font());
  EXPECT_TRUE(IsSameText(text)) << "the box does not show \"" << kErrorText.toStdString()
                                << "\": " << Describe(text);

  ASSERT_NO_FATAL_FAILURE(PointAt(*box));
  ASSERT_NO_FATAL_FAILURE(PressKey(QStringLiteral("Return")));
  const ExitResult exit = m_program.WaitForExit(kReactionTimeout);
  ASSERT_TRUE(exit.finished) << "the program is still running";
  EXPECT_FALSE(exit.crashed);
  EXPECT_EQ(exit.code, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ErrorBoxTest,
    testing::Values(
        // The bundled map's vault: five floor cells sealed off from the rest.
        UnreachableCase{"VaultOfTheBundledMap", BundledMap, {35, 9}, {0, 7}},
        UnreachableCase{"WalledInCorner", WalledInCorner, {0, 0}, {5, 5}}),
    [](const testing::TestParamInfo<UnreachableCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
