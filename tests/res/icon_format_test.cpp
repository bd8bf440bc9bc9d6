// The committed icon: a directory of two 16-colour DIB images, 32 x 32 then
// 16 x 16, each with a doubled height and an all-zero (fully opaque) AND mask.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "file_bytes.h"

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteSize = 16 * 4;

struct IconImageCase {
  const char* name;
  int index;
  int size;
  std::size_t xorStride;  // bytes per row of 4-bit pixels, padded to 32 bits
  std::size_t andStride;  // bytes per row of the 1-bit mask, padded to 32 bits
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown as "Large 32x32"
// instead of a dump of the struct's bytes.
void PrintTo(const IconImageCase& c, std::ostream* os) { *os << c.name << ' ' << c.size << 'x' << c.size; }

class IconFile : public ::testing::TestWithParam<IconImageCase> {
 protected:
  CFileBytes m_file{ZANDREL_RES_DIR "/zandrel.ico"};

  // Index 0 gives byte 6, index 1 gives byte 22.
  [[nodiscard]] std::size_t Entry() const { return kDirectorySize + kEntrySize * GetParam().index; }
};

TEST(IconDirectory, IsAnIconWithTwoImages) {
  const CFileBytes file(ZANDREL_RES_DIR "/zandrel.ico");
  // Reads past the end give 0, which would satisfy the zero checks below; more than 38 bytes means
  // that both entries are really there.
  ASSERT_GT(file.Size(), kDirectorySize + 2 * kEntrySize);
  EXPECT_EQ(file.U16(0), 0) << "reserved";
  EXPECT_EQ(file.U16(2), 1) << "type: icon";
  EXPECT_EQ(file.U16(4), 2) << "image count";
  const std::size_t second = kDirectorySize + kEntrySize;
  // In an entry, bytes 8 to 11 hold the image's length and bytes 12 to 15 its offset from the
  // start of the file.
  EXPECT_EQ(file.U32(second + 12) + file.U32(second + 8), file.Size())
      << "the second image ends the file";
}

TEST_P(IconFile, DirectoryEntry) {
  const auto& c = GetParam();
  const std::size_t e = Entry();
  EXPECT_EQ(m_file.U8(e + 0), c.size) << "width";
  EXPECT_EQ(m_file.U8(e + 1), c.size) << "height";
  EXPECT_EQ(m_file.U8(e + 2), 16) << "colour count";
  EXPECT_EQ(m_file.U8(e + 3), 0) << "reserved";
  EXPECT_EQ(m_file.U16(e + 4), 1) << "planes";
  EXPECT_EQ(m_file.U16(e + 6), 4) << "bits per pixel";
  // Large: 40 + 64 + (16 + 4) * 32 = 744 bytes. Small: 40 + 64 + (8 + 4) * 16 = 296 bytes.
  EXPECT_EQ(m_file.U32(e + 8), kInfoHeaderSize + kPaletteSize + (c.xorStride + c.andStride) * c.size)
      << "bytes in the image";
}

TEST_P(IconFile, ImageHeader) {
  const auto& c = GetParam();
  const std::size_t h = m_file.U32(Entry() + 12);
  EXPECT_EQ(m_file.U32(h + 0), kInfoHeaderSize) << "biSize: a BITMAPINFOHEADER";
  EXPECT_EQ(m_file.S32(h + 4), c.size) << "biWidth";
  EXPECT_EQ(m_file.S32(h + 8), 2 * c.size) << "biHeight: XOR image plus AND mask";
  EXPECT_EQ(m_file.U16(h + 12), 1) << "biPlanes";
  EXPECT_EQ(m_file.U16(h + 14), 4) << "biBitCount";
  EXPECT_EQ(m_file.U32(h + 16), 0u) << "biCompression: BI_RGB";
  const std::uint32_t used = m_file.U32(h + 32);
  // In a 4-bit image, zero stands for the full 16 colours, so both spellings mean the same
  // palette.
  EXPECT_TRUE(used == 0 || used == 16) << "biClrUsed " << used;
}

TEST_P(IconFile, AndMaskIsAllZero) {
  const auto& c = GetParam();
  // The mask follows the pixels: 616 bytes into the large image, 232 into the small one.
  const std::size_t mask = m_file.U32(Entry() + 12) + kInfoHeaderSize + kPaletteSize + c.xorStride * c.size;
  for (std::size_t i = 0; i < c.andStride * c.size; ++i)
    ASSERT_EQ(m_file.U8(mask + i), 0) << "mask byte " << i << " makes a pixel transparent";
}

// The strides: 32 pixels of 4 bits take 16 bytes and 16 pixels take 8; a mask row of 16 bits is 2
// bytes, padded to 4.
INSTANTIATE_TEST_SUITE_P(Images, IconFile,
                         ::testing::Values(IconImageCase{"Large", 0, 32, 16, 4},
                                           IconImageCase{"Small", 1, 16, 8, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
