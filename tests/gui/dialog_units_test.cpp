// Dialog units: known pixel answers for given base units, and the base
// units that a font gives.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <cstdlib>

#include "framework/dialog_layout.h"

namespace gui_test {
namespace {

struct UnitCase {
  const char* name;
  int baseX, baseY;
  int units;
  int x, y;  // pixels across and down
};

void PrintTo(const UnitCase& c, std::ostream* out) { *out << c.name; }

// Four units across are one base width, eight down one base height; other
// counts round to the nearest pixel, halves up.
constexpr UnitCase kUnits[] = {
    {"OneCharacter", 6, 13, 4, 6, 7},          // y 6.5 -> 7
    {"OneLine", 6, 13, 8, 12, 13},
    {"OneUnit", 6, 13, 1, 2, 2},               // x 1.5 -> 2, y 1.625 -> 2
    {"ThreeUnits", 6, 13, 3, 5, 5},            // x 4.5 -> 5, y 4.875 -> 5
    {"FiveUnitsDown", 6, 13, 5, 8, 8},         // x 7.5 -> 8, y 8.125 -> 8
    {"FullWidth", 6, 13, 144, 216, 234},
    {"SeventyFiveDown", 6, 13, 75, 113, 122},  // x 112.5 -> 113, y 121.875 -> 122
    {"WideFont", 7, 16, 3, 5, 6},              // x 5.25 -> 5, y 6
    {"Zero", 7, 16, 0, 0, 0},
};

class DialogUnitTest : public testing::TestWithParam<UnitCase> {};

TEST_P(DialogUnitTest, ConvertToTheNearestPixel) {
  const UnitCase& c = GetParam();
  const CDialogUnits units(c.baseX, c.baseY);
  EXPECT_EQ(units.X(c.units), c.x) << c.units << " units across";
  EXPECT_EQ(units.Y(c.units), c.y) << c.units << " units down";
}

INSTANTIATE_TEST_SUITE_P(Units, DialogUnitTest, testing::ValuesIn(kUnits),
                         [](const testing::TestParamInfo<UnitCase>& info) { return info.param.name; });

TEST(DialogUnits, ARectangleConvertsEachSideOnItsOwnAxis) {
  const CDialogUnits units(6, 13);
  // x 84, y 86.125, width 48, height 22.75
  EXPECT_EQ(units.Rect(56, 53, 32, 14), QRect(84, 86, 48, 23));
}

constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

TEST(DialogUnits, AFontsBaseIsItsAverageLetterWidthAndItsHeight) {
  for (const int points : {8, 9, 12, 20}) {
    QFont font = QApplication::font();
    font.setPointSize(points);
    const QFontMetrics metrics(font);
    const CDialogUnits units(font);
    // The nearest whole width: 52 letters at that width are within half a
    // width of the letters' advance.
    const int advance = metrics.horizontalAdvance(QString::fromLatin1(kLetters));
    EXPECT_LE(std::abs(52 * units.BaseX() - advance), 26) << points << " pt, advance " << advance;
    EXPECT_EQ(units.BaseY(), metrics.height()) << points << " pt";
  }
}

TEST(DialogUnits, AFixedPitchFontsBaseWidthIsItsCharacterWidth) {
  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (!QFontInfo(font).fixedPitch()) GTEST_SKIP() << "no fixed-pitch font installed";
  EXPECT_EQ(CDialogUnits(font).BaseX(), QFontMetrics(font).horizontalAdvance(QLatin1Char('x')));
}

}  // namespace
}  // namespace gui_test
