// The map as the program paints it in its X window, checked pixel by pixel
// against the tile colours.

#include "program_test.h"
#include "screen_checks.h"

namespace e2e {
namespace {

struct PaintCase {
  const char* name;
  std::optional<MapValues> (*values)();  // nothing: the map file cannot be read
};

void PrintTo(const PaintCase& paint, std::ostream* out) { *out << paint.name; }

std::optional<MapValues> Stripes() { return test_map::Stripes(); }

class MapPaintTest : public ProgramTest, public testing::WithParamInterface<PaintCase> {};

TEST_P(MapPaintTest, ShowsEveryTileInItsExactColoursAtTheClientOrigin) {
  const std::optional<MapValues> values = GetParam().values();
  ASSERT_TRUE(values.has_value()) << "cannot read " << BundledMapPath();
  ASSERT_NO_FATAL_FAILURE(Start(*values));
  const QImage shot = Screenshot();
  Keep(shot, QStringLiteral("map-") + QString::fromLatin1(GetParam().name));

  // No frame around the window without a window manager: the client area
  // starts at the window's left edge, right below its menu bar.
  EXPECT_EQ(m_clientOrigin.x(), m_frame.left());
  EXPECT_GT(m_clientOrigin.y(), m_frame.top()) << "a menu bar above the client area";
  // Every pixel: each tile in its colour, the floor and tiles 1 and 2 with
  // their white frames.
  EXPECT_EQ(MapDifferences(shot, m_clientOrigin, m_values), std::vector<std::string>());
  // Right of and below the map, the window colour.
  EXPECT_EQ(shot.pixel(ToScreen(QPoint(kMapWidth, kMapHeight - 1))), kWhite);
  EXPECT_EQ(shot.pixel(ToScreen(QPoint(kMapWidth - 1, kMapHeight))), kWhite);
  EXPECT_EQ(shot.pixel(m_frame.bottomRight()), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapPaintTest,
                         testing::Values(PaintCase{"Bundled", BundledMap}, PaintCase{"Stripes", Stripes}),
                         [](const testing::TestParamInfo<PaintCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
