// Writes icon group 128: an .ico file with two 16-colour images, 32 x 32 and
// 16 x 16, of a black figure with one arm raised.
//
//   make_icon OUTPUT.ico
//
// Each image is a DIB: BITMAPINFOHEADER with the height doubled (XOR image
// plus AND mask), the 16-colour palette, the 4-bit XOR rows bottom-up, then
// the 1-bit AND mask, all zero so that every pixel is opaque. Rows of both
// are padded to whole 32-bit words.
//
// In the pictures '#' is black and '.' background: on the large image a
// checkerboard of blue and white (blue where x + y is even), on the small
// one plain blue.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

#include "byte_writer.h"

namespace {

constexpr const char* kLargeFigure[] = {
    "................................",
    "..........................##....",
    ".........................###....",
    "............####........###.....",
    "...........######......###......",
    "...........######.....###.......",
    "...........######....###........",
    "...........######...###.........",
    "............####...###..........",
    ".............##...###...........",
    "..........##########............",
    ".........##########.............",
    "........###.######..............",
    ".......###..######..............",
    "......###...######..............",
    ".....###....######..............",
    "....###.....######..............",
    "............######..............",
    "............######..............",
    "............######..............",
    "............##..##..............",
    "...........###..###.............",
    "...........##....##.............",
    "...........##....##.............",
    "..........###....###............",
    "..........##......##............",
    "..........##......##............",
    ".........###......###...........",
    "........####......####..........",
    "................................",
    "................................",
    "................................",
};

constexpr const char* kSmallFigure[] = {
    "................",
    "............#...",
    "...........#....",
    "......##...#....",
    ".....####.#.....",
    ".....####.#.....",
    "......##.#......",
    ".....#####......",
    "....#.###.......",
    "...#..###.......",
    "......###.......",
    "......#.#.......",
    ".....#...#......",
    ".....#...#......",
    "....##...##.....",
    "................",
};

struct Rgb {
  std::uint8_t r, g, b;
};

// The standard 16-colour palette; the pictures use only black, blue and white.
constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0},
    {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kBlue = 12;
constexpr std::uint8_t kWhite = 15;

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;

struct Image {
  std::span<const char* const> rows;
  bool dithered;

  [[nodiscard]] int Size() const { return static_cast<int>(rows.size()); }
  [[nodiscard]] std::uint32_t XorStride() const { return (Size() * 4 + 31) / 32 * 4; }
  [[nodiscard]] std::uint32_t AndStride() const { return (Size() + 31) / 32 * 4; }
  [[nodiscard]] std::uint32_t MaskBytes() const { return (XorStride() + AndStride()) * Size(); }
  [[nodiscard]] std::uint32_t Bytes() const {
    return kInfoHeaderSize + 4 * kPalette.size() + MaskBytes();
  }

  // Colour index of pixel (x, y), y counted from the top.
  [[nodiscard]] std::uint8_t PixelAt(int x, int y) const {
    if (rows[y][x] == '#') return kBlack;
    return dithered && (x + y) % 2 != 0 ? kWhite : kBlue;
  }

  [[nodiscard]] bool IsSquare() const {
    for (const char* row : rows)
      if (std::strlen(row) != rows.size()) return false;
    return true;
  }
};

void WriteImage(res_tools::CByteWriter& out, const Image& image) {
  const int n = image.Size();
  out.U32(kInfoHeaderSize);
  out.S32(n);
  out.S32(2 * n);  // the XOR image and the AND mask, one above the other
  out.U16(1);      // planes
  out.U16(4);      // bits per pixel
  out.U32(0);      // BI_RGB
  out.U32(image.MaskBytes());
  out.S32(0);
  out.S32(0);
  out.U32(0);  // colours used: all 16 that 4 bits allow
  out.U32(0);
  for (const Rgb& c : kPalette) out.Rgbquad(c.r, c.g, c.b);
  for (int y = n - 1; y >= 0; --y) {
    for (int x = 0; x < n; x += 2)
      out.U8(static_cast<std::uint8_t>(image.PixelAt(x, y) << 4 | image.PixelAt(x + 1, y)));
    for (std::uint32_t pad = n / 2; pad < image.XorStride(); ++pad) out.U8(0);
  }
  for (std::uint32_t i = 0; i < image.AndStride() * n; ++i) out.U8(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
    return 2;
  }
  const Image images[] = {{kLargeFigure, true}, {kSmallFigure, false}};
  for (const Image& image : images) {
    if (!image.IsSquare()) {
      std::fprintf(stderr, "%s: a picture is not square\n", argv[0]);
      return 1;
    }
  }

  res_tools::CByteWriter out;
  // ICONDIR: reserved, type 1 (icon), image count
  out.U16(0);
  out.U16(1);
  out.U16(std::size(images));
  std::uint32_t offset = kDirectorySize + kEntrySize * std::size(images);
  for (const Image& image : images) {
    // ICONDIRENTRY
    out.U8(static_cast<std::uint8_t>(image.Size()));
    out.U8(static_cast<std::uint8_t>(image.Size()));
    out.U8(kPalette.size());
    out.U8(0);
    out.U16(1);  // planes
    out.U16(4);  // bits per pixel
    out.U32(image.Bytes());
    out.U32(offset);
    offset += image.Bytes();
  }
  for (const Image& image : images) WriteImage(out, image);

  if (out.Size() != offset || !out.WriteFile(argv[1])) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
