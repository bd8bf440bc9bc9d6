// The committed tile strip is a plain 8-bit BMP: the headers a device-independent
// bitmap resource needs, which an image loader would forgive if they were off.

#include <gtest/gtest.h>

#include "file_bytes.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kColourTableSize = 256 * 4;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + kColourTableSize;
constexpr std::uint32_t kPixelBytes = 640 * 64;

class TileStripFile : public ::testing::Test {
 protected:
  CFileBytes m_file{ZANDREL_RES_DIR "/tiles.bmp"};
};

TEST_F(TileStripFile, FileHeader) {
  ASSERT_EQ(m_file.Size(), kPixelOffset + kPixelBytes) << "file size";
  EXPECT_EQ(m_file.U8(0), 'B');
  EXPECT_EQ(m_file.U8(1), 'M');
  EXPECT_EQ(m_file.U32(2), kPixelOffset + kPixelBytes) << "bfSize";
  EXPECT_EQ(m_file.U32(6), 0u) << "bfReserved1 and 2";
  EXPECT_EQ(m_file.U32(10), kPixelOffset) << "bfOffBits";
}

TEST_F(TileStripFile, InfoHeader) {
  constexpr std::size_t h = kFileHeaderSize;
  EXPECT_EQ(m_file.U32(h + 0), kInfoHeaderSize) << "biSize: a BITMAPINFOHEADER";
  EXPECT_EQ(m_file.S32(h + 4), 640) << "biWidth";
  EXPECT_EQ(m_file.S32(h + 8), 64) << "biHeight, positive: rows bottom-up";
  EXPECT_EQ(m_file.U16(h + 12), 1) << "biPlanes";
  EXPECT_EQ(m_file.U16(h + 14), 8) << "biBitCount";
  EXPECT_EQ(m_file.U32(h + 16), 0u) << "biCompression: BI_RGB";
  EXPECT_EQ(m_file.U32(h + 32), 256u) << "biClrUsed";
}

TEST_F(TileStripFile, ColourTableReservedBytesAreZero) {
  for (std::size_t i = 0; i < 256; ++i)
    EXPECT_EQ(m_file.U8(kFileHeaderSize + kInfoHeaderSize + 4 * i + 3), 0) << "entry " << i;
}

TEST_F(TileStripFile, FirstStoredRowIsTheBottomRow) {
  // The bottom row's right half is black, tile 0's top-left corner white.
  const auto bottomRow = kPixelOffset;
  const auto topRow = kPixelOffset + 63 * 640;
  const std::uint8_t black = m_file.U8(bottomRow + 639);
  EXPECT_EQ(m_file.U32(kFileHeaderSize + kInfoHeaderSize + 4 * black) & 0xFFFFFF, 0u);
  const std::uint8_t white = m_file.U8(topRow);
  EXPECT_EQ(m_file.U32(kFileHeaderSize + kInfoHeaderSize + 4 * white) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
