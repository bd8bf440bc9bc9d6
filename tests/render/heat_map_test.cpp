// The survey's heat map: the colour scale as a table of values and colours,
// and the pixels of each kind of tile and of the scale below the map.

#include <QImage>

#include "gui_support.h"
#include "mark_tables.h"
#include "render/heat_map.h"
#include "tests/support/maps/known_maps.h"

namespace gui_test {
namespace {

TEST(HeatMap, TheColourScaleRunsFromPalePinkToDarkPurple) {
  const HeatScale scale{4, 1};
  const struct {
    double value;
    QRgb rgb;
  } cases[] = {
      {0, qRgb(254, 235, 226)},  {1, qRgb(251, 180, 185)}, {2, qRgb(247, 104, 161)}, {3, qRgb(197, 27, 138)},
      {4, qRgb(122, 1, 119)},    {9, qRgb(122, 1, 119)},   {-1, qRgb(254, 235, 226)},
      {0.5, qRgb(253, 208, 206)},  // half-way between the first two, rounded
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HeatColour(c.value, scale).rgb(), c.rgb) << "value " << c.value;
  }
}

TEST(HeatMap, TheScaleEndsOnARoundNumberAboveTheLargestFigure) {
  const struct {
    double largest;
    double top;
    double step;
  } cases[] = {{32, 40, 10}, {26, 30, 10}, {6.3, 8, 2}, {5, 5, 1}, {0.8, 0.8, 0.2}, {1, 1, 0.2}, {0, 1, 0.2}};
  for (const auto& c : cases) {
    const HeatScale scale = HeatScaleFor(c.largest);
    EXPECT_DOUBLE_EQ(scale.top, c.top) << c.largest;
    EXPECT_DOUBLE_EQ(scale.step, c.step) << c.largest;
  }
}

TEST(HeatMap, EachTileShowsItsKindAndTheScaleGoesBelow) {
  const MapValues map = test_map::OpenMap({{3, 0}});
  HeatTiles tiles{};
  tiles[test_map::MapIndexOf({0, 0})] = {HeatTile::Kind::kValue, 0};
  tiles[test_map::MapIndexOf({1, 0})] = {HeatTile::Kind::kValue, 8};
  tiles[test_map::MapIndexOf({2, 0})] = {HeatTile::Kind::kUnreachable, 0};
  tiles[test_map::MapIndexOf({4, 0})] = {HeatTile::Kind::kStart, 0};
  const QImage picture = RenderHeatMap(map, tiles, HeatScale{8, 2}, QStringLiteral("caption"));
  ASSERT_EQ(picture.size(), QSize(kMapWidth, kMapHeight + kHeatStripHeight));
  const QImage plain = RenderMap(map);

  const QPoint inside(kTile / 2 - 3, kTile / 2 + 2);  // clear of the frame and of a start marker's middle
  const struct {
    int column;
    QRgb rgb;  // at `inside`
  } looks[] = {{0, qRgb(254, 235, 226)}, {1, qRgb(122, 1, 119)}, {2, qRgb(60, 60, 60)}};
  for (const auto& look : looks) {
    const QPoint at(look.column * kTile, 0);
    EXPECT_EQ(picture.pixel(at + inside), look.rgb) << "tile " << look.column;
    EXPECT_EQ(picture.pixel(at), plain.pixel(at)) << "the tile's frame still shows, tile " << look.column;
  }
  EXPECT_TRUE(FirstDifference(picture, plain, QRect(3 * kTile, 0, kTile, kTile)).empty()) << "a plain tile";
  EXPECT_TRUE(FirstDifference(picture, plain, QRect(0, kTile, kMapWidth, kMapHeight - kTile)).empty())
      << "nothing on the other rows";
  // The start as every picture marks it, on floor.
  EXPECT_EQ(mark_tables::CheckMark(picture, QPoint(4 * kTile, 0), mark_tables::StartMark(qRgb(204, 204, 204))), "");

  // The bar below: 0 at its left edge, the top at its right, 458 pixels
  // long, 26 pixels below the map.
  const int barY = kMapHeight + 26 + 5;
  EXPECT_EQ(picture.pixel(6, barY), qRgb(254, 235, 226));
  EXPECT_EQ(picture.pixel(6 + 457, barY), qRgb(122, 1, 119));
  EXPECT_EQ(picture.pixel(6 + 457 / 2, barY), HeatColour(4, HeatScale{8, 2}).rgb());
  EXPECT_EQ(picture.pixel(6 + 458, barY), qRgb(255, 255, 255)) << "the bar ends there";
}

TEST(HeatMap, TheStripNamesTheStartsMarkOnlyWhereTheMapHoldsIt) {
  const MapValues map = test_map::OpenMap({});
  HeatTiles everyPair{};
  everyPair[test_map::MapIndexOf({0, 0})] = {HeatTile::Kind::kValue, 2};
  everyPair[test_map::MapIndexOf({1, 0})] = {HeatTile::Kind::kUnreachable, 0};
  HeatTiles fromOne = everyPair;
  fromOne[test_map::MapIndexOf({4, 0})] = {HeatTile::Kind::kStart, 0};
  const QImage withStart = RenderHeatMap(map, fromOne, HeatScale{8, 2}, QStringLiteral("caption"));
  const QImage without = RenderHeatMap(map, everyPair, HeatScale{8, 2}, QStringLiteral("caption"));
  const QRect strip(0, kMapHeight, kMapWidth, kHeatStripHeight);
  // The strips agree up to the start's mark, which only one has; beyond it
  // the other shows the strip's white alone.
  int first = strip.right() + 1;  // the leftmost column where they differ
  for (int y = strip.top(); y <= strip.bottom(); ++y) {
    for (int x = strip.left(); x < first; ++x) {
      if (withStart.pixel(x, y) != without.pixel(x, y)) first = x;
    }
  }
  ASSERT_LE(first, strip.right()) << "the start's mark is not in the strip of a survey from one start";
  EXPECT_GT(first, kMapWidth / 2) << "the bar and the other mark differ";
  for (int y = strip.top() + 1; y <= strip.bottom(); ++y) {  // below the strip's rule
    for (int x = first; x <= strip.right(); ++x) {
      ASSERT_EQ(without.pixel(x, y), qRgb(255, 255, 255)) << "a mark at " << x << "," << y << " of a survey of every pair";
    }
  }
  EXPECT_TRUE(HoldsStart(fromOne));
  EXPECT_FALSE(HoldsStart(everyPair));
}

// Every pixel of a coloured tile: the colour inset by the same pixels on
// all four sides, the map's own tile around it.
TEST(HeatMap, TheColourIsInsetAlikeOnEverySide) {
  const MapValues map = test_map::OpenMap();
  HeatTiles tiles{};
  const struct {
    MapTile tile;
    HeatTile heat;
    QRgb rgb;
  } cases[] = {
      {{0, 0}, {HeatTile::Kind::kValue, 8}, qRgb(122, 1, 119)},
      {{7, 5}, {HeatTile::Kind::kValue, 0}, qRgb(254, 235, 226)},
      {{39, 29}, {HeatTile::Kind::kUnreachable, 0}, qRgb(60, 60, 60)},
  };
  for (const auto& c : cases) tiles[test_map::MapIndexOf({c.tile.column, c.tile.row})] = c.heat;
  const QImage picture = RenderHeatMap(map, tiles, HeatScale{8, 2}, QString());
  const QImage plain = RenderMap(map);
  for (const auto& c : cases) {
    const QPoint corner(c.tile.column * kTile, c.tile.row * kTile);
    std::vector<std::string> wrong;
    for (int y = 0; y < kTile; ++y) {
      for (int x = 0; x < kTile; ++x) {
        const bool inside = x >= kHeatInset && x < kTile - kHeatInset && y >= kHeatInset && y < kTile - kHeatInset;
        const QPoint at = corner + QPoint(x, y);
        const QRgb expected = inside ? c.rgb : plain.pixel(at);
        if (picture.pixel(at) != expected) wrong.push_back(std::to_string(x) + "," + std::to_string(y));
      }
    }
    EXPECT_EQ(wrong, std::vector<std::string>()) << "pixels of tile " << c.tile.column << "," << c.tile.row;
  }
}

// The scale 0 to 8 in steps of 2: a tick below the bar at each step, the
// last at the bar's right end, and a number under each.
TEST(HeatMap, EveryStepOfTheScaleHasItsTickAndNumber) {
  const QImage picture = RenderHeatMap(test_map::OpenMap(), HeatTiles{}, HeatScale{8, 2}, QString());
  const int barLeft = 6, barWidth = 458;
  const int tickY = kMapHeight + 26 + 10 + 1;  // below the bar's ten rows
  const std::vector<int> ticks = {barLeft, barLeft + 114, barLeft + 229, barLeft + 343, barLeft + 457};
  std::vector<int> drawn;
  for (int x = 0; x < barLeft + barWidth + 6; ++x) {
    if (picture.pixel(x, tickY) == qRgb(0, 0, 0)) drawn.push_back(x);
  }
  EXPECT_EQ(drawn, ticks) << "the ticks' columns";

  // The numbers: runs of columns with ink in the rows below the ticks,
  // one run under each tick, the last kept inside the bar's width.
  const int labelTop = tickY + 2, labelBottom = labelTop + 14;
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < barLeft + barWidth + 6; ++x) {
    bool ink = false;
    for (int y = labelTop; y < labelBottom; ++y) ink = ink || qGray(picture.pixel(x, y)) < 128;
    if (!ink) continue;
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
  ASSERT_EQ(runs.size(), ticks.size()) << "a number under each tick";
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_NEAR((runs[i].first + runs[i].second) / 2.0, ticks[i], 5) << "the number of tick " << i;
  }
  EXPECT_LE(runs.back().second, barLeft + barWidth) << "the last number stays within the bar";
}

}  // namespace
}  // namespace gui_test
