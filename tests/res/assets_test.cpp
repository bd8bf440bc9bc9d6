// The compiled-in tile strip and icon, loaded through Qt from their paths
// as the window layer and the companion programs load them.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include "resource_set.h"
#include "test_map_qt.h"

namespace {

using test_map::kBlack;
using test_map::kTile;
using test_map::kWhite;

// The top byte is alpha. Colours here are compared as whole QRgb values, so a pixel of the right
// hue that is not opaque fails too.
constexpr QRgb kBlue = 0xFF0000FF;

// The colours of the strip's never-drawn left half.
const QSet<QRgb> kUnusedLeftColours = {qRgb(0, 255, 0), qRgb(0, 102, 0), qRgb(0, 102, 102),
                                       qRgb(102, 102, 0), qRgb(255, 0, 0)};

// GoogleTest builds a new fixture for each test, so the strip is loaded afresh by the member's
// initialiser before SetUp runs. A fatal failure in SetUp skips the test body, so no test reads
// pixels or the colour table of a null image.
class TileStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_strip.isNull()) << "cannot load " << res::kTileStripPath;
  }

  QImage m_strip{QString::fromLatin1(res::kTileStripPath)};
};

TEST_F(TileStrip, IsAn8BitStripOf640By64) {
  EXPECT_EQ(m_strip.width(), 640);
  EXPECT_EQ(m_strip.height(), 64);
  EXPECT_EQ(m_strip.format(), QImage::Format_Indexed8);
  EXPECT_EQ(m_strip.colorCount(), 256);
}

TEST_F(TileStrip, ColourTableIsTheCubeThenBlack) {
  // Entry 36 r + 6 g + b holds levels (r, g, b) of 0, 51, ..., 255.
  const QList<QRgb> table = m_strip.colorTable();
  ASSERT_EQ(table.size(), 256);
  // Red changes slowest and blue fastest over the 6 × 6 × 6 = 216 entries. Entry 100 has levels 2,
  // 4 and 4, since 100 / 36 = 2, 100 / 6 % 6 = 4 and 100 % 6 = 4, which gives (102, 204, 204).
  for (int i = 0; i < 216; ++i)
    EXPECT_EQ(table[i], qRgb(51 * (i / 36), 51 * (i / 6 % 6), 51 * (i % 6))) << "entry " << i;
  for (int i = 216; i < 256; ++i) EXPECT_EQ(table[i], kBlack) << "entry " << i;
}

TEST_F(TileStrip, TilesHaveTheirColoursAndFrames) {
  for (int value = 0; value < test_map::kTileValues; ++value) {
    int wrong = 0;
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        const QRgb want = test_map::TilePixel(value, x, y);
        const QRgb got = m_strip.pixel(kTile * value + x, y);
        // The count goes up only on a mismatch, because && skips it otherwise. The first wrong
        // pixel of a tile is described, the rest are only counted.
        if (got != want && wrong++ == 0)
          ADD_FAILURE() << "tile " << value << " pixel (" << x << ", " << y << ") is " << std::hex << got
                        << ", not " << want;
      }
    EXPECT_EQ(wrong, 0) << "wrong pixels in tile " << value;
  }
}

TEST_F(TileStrip, UnusedPartHoldsOnlyItsColours) {
  QSet<QRgb> seenLeft;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 640; ++x) {
      if (y < 16 && x < 160) continue;  // the ten tiles
      const QRgb got = m_strip.pixel(x, y);
      if (x < 320) {
        ASSERT_TRUE(kUnusedLeftColours.contains(got))
            << "(" << x << ", " << y << ") is " << std::hex << got;
        seenLeft.insert(got);
      } else {
        ASSERT_EQ(got, kBlack) << "(" << x << ", " << y << ") in the right half";
      }
    }
  // Each colour in the set has passed the check above, so a difference here can only be a colour
  // that never occurred.
  EXPECT_EQ(seenLeft, kUnusedLeftColours) << "a block colour is missing from the left half";
}

struct IconImage {
  QSize size;
  QSet<QRgb> colours;
};

// Stops at the first image that cannot be selected or decoded and returns those read so far, so a
// damaged icon shows up as a wrong number of images in the caller.
QList<IconImage> ReadIconImages() {
  QImageReader reader(QString::fromLatin1(res::kIconPath));
  QList<IconImage> images;
  for (int i = 0; i < reader.imageCount(); ++i) {
    if (!reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (image.isNull()) break;
    IconImage entry{image.size(), {}};
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) entry.colours.insert(image.pixel(x, y));
    images.push_back(entry);
  }
  return images;
}

TEST(Icon, HasALargeDitheredAndASmallPlainImage) {
  const QList<IconImage> images = ReadIconImages();
  ASSERT_EQ(images.size(), 2) << "images read from " << res::kIconPath;
  EXPECT_EQ(images[0].size, QSize(32, 32));
  EXPECT_EQ(images[0].colours, (QSet<QRgb>{kBlack, kBlue, kWhite}))
      << "the figure on a blue and white dither, every pixel opaque";
  EXPECT_EQ(images[1].size, QSize(16, 16));
  EXPECT_EQ(images[1].colours, (QSet<QRgb>{kBlack, kBlue}))
      << "the figure on plain blue, every pixel opaque";
}

TEST(Icon, LargeBackgroundIsACheckerboard) {
  QImageReader reader(QString::fromLatin1(res::kIconPath));
  // Without a jump the reader gives the icon's first image, the large one.
  const QImage image = reader.read();
  ASSERT_EQ(image.size(), QSize(32, 32));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb got = image.pixel(x, y);
      // Black belongs to the figure and may lie on either parity. Every other pixel follows x + y:
      // (0, 0) is blue, (1, 0) white, (1, 1) blue.
      if (got == kBlack) continue;
      ASSERT_EQ(got, (x + y) % 2 == 0 ? kBlue : kWhite) << "(" << x << ", " << y << ")";
    }
}

TEST(Icon, GivesAWindowIconInBothSizes) {
  const QIcon icon(QString::fromLatin1(res::kIconPath));
  const QList<QSize> sizes = icon.availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

}  // namespace
