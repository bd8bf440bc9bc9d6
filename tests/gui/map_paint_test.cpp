// Painting: every tile from the strip, combined with the window by AND.

#include <QRegion>

#include "framework/device_context.h"
#include "gui_support.h"
#include "test_probe.h"
#include "tests/support/maps/known_maps.h"

namespace gui_test {
namespace {

using test_map::Stripes;

// Compares the frame's painted surface with the colours that follow from the map values. Expected
// takes the cell from x / kTile and y / kTile and the place within the tile from the remainders:
// pixel (630, 470) is pixel (6, 6) of cell (39, 29). One test checks the whole map; the other two
// draw a black line straight into the client area and look at what a repaint leaves of it.
QRgb Expected(const MapValues& values, int x, int y) {
  return test_map::TilePixel(test_map::ValueAt(values, {x / kTile, y / kTile}), x % kTile, y % kTile);
}

using MapPaintTest = MapFrameTest;

TEST_F(MapPaintTest, EveryTileShowsInItsColoursWithTheWhiteFramesOfTheFloorTiles) {
  const MapValues values = Stripes();
  Open(values);
  const QImage surface = Surface();
  int wrong = 0;
  // Both loops stop at the fifth wrong pixel, or a bad surface could report 640 * 480 failures.
  for (int y = 0; y < kMapHeight && wrong < 5; ++y)
    for (int x = 0; x < kMapWidth && wrong < 5; ++x)
      if (surface.pixel(x, y) != Expected(values, x, y)) {
        ++wrong;
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") of tile "
                      << test_map::ValueAt(values, {x / kTile, y / kTile})
                      << " is " << std::hex << surface.pixel(x, y) << ", expected "
                      << Expected(values, x, y);
      }
  // The last cell: value (29 + 39) % 10 = 8, from (624, 464) to (639, 479).
  EXPECT_EQ(surface.pixel(624, 464), test_map::TileColour(8));
  EXPECT_EQ(surface.pixel(639, 479), test_map::TileColour(8));
  EXPECT_EQ(surface.pixel(640, 479), kWhite) << "nothing right of the map";
  EXPECT_EQ(surface.pixel(639, 480), kWhite) << "nothing below the map";
}

TEST_F(MapPaintTest, ABlackMarkStaysBlackUnderARepaintAndAreaPaintedTwiceDoesNotChange) {
  Open(Stripes());
  {
    CClientContext dc(*m_pFrame);
    // Out along row 100, down one pixel and back along row 101, so the mark crosses all 40 tile
    // columns.
    const Point line[] = {{0, 100}, {kMapWidth - 1, 100}, {kMapWidth - 1, 101}, {0, 101}};
    dc.Polyline(line, 4);
  }
  const QImage marked = Surface();
  ASSERT_EQ(marked.pixel(300, 100), kBlack);

  // Repaint everything without erasing: each tile is ANDed onto itself.
  test_probe::InvalidateRect(*m_pFrame, QRect(QPoint(), marked.size()), false);
  // Erasing would whiten the area first and lose the mark. Without it black AND any colour stays
  // black, and a tile's colour AND itself stays the same.
  m_pFrame->UpdateWindow();
  const QImage repainted = Surface();
  for (int x = 0; x < kMapWidth; ++x)
    ASSERT_EQ(repainted.pixel(x, 100), kBlack) << "the mark at x " << x << " shows through a tile";
  EXPECT_EQ(FirstDifference(repainted, marked, repainted.rect()), "") << "a second paint changes nothing";
}

TEST_F(MapPaintTest, APartialRepaintTouchesOnlyItsRegion) {
  Open(Stripes());
  const QImage clean = Surface();
  {
    CClientContext dc(*m_pFrame);
    const Point line[] = {{0, 0}, {kMapWidth - 1, kMapHeight - 1}};
    dc.Polyline(line, 2);
  }
  const QImage marked = Surface();
  // Covers x 100 to 159 and y 90 to 139. The diagonal enters near (120, 90) and leaves near (159,
  // 119), and the edges cut through tiles, since 100 is 6 * 16 + 4.
  const QRect region(100, 90, 60, 50);
  test_probe::InvalidateRect(*m_pFrame, region, true);
  Settle();
  const QImage after = Surface();

  EXPECT_TRUE(test_probe::InvalidRegion(*m_pFrame).isEmpty()) << "the paint request validated it";
  EXPECT_EQ(FirstDifference(after, clean, region), "") << "inside: the map anew, without the line";
  QImage outside = after.copy();
  QImage expected = marked.copy();
  // QRect's bottom() and right() are the last pixels inside, hence <=. Levelling the region in one
  // copy leaves only outside pixels to differ.
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x) outside.setPixel(x, y, expected.pixel(x, y));
  EXPECT_EQ(FirstDifference(outside, expected, after.rect()), "") << "outside: untouched, line included";
  EXPECT_EQ(after.pixel(0, 0), kBlack) << "the line outside the region";
}

}  // namespace
}  // namespace gui_test
