// Writes the tile strip, bitmap 108: a 640 x 64, 8-bit, 256-colour BMP.
//
//   make_tile_strip OUTPUT.bmp
//
// Colour table: index = 36 * r + 6 * g + b for the levels r, g, b in 0..5 of
// the six-level cube (0, 51, 102, 153, 204, 255), so 0 is black and 215 white;
// indices 216..255 are black too.
//
// Layout, in 16 x 16 cells (40 across, 4 down):
// - tile v (0..9) is the cell at x = 16 v, y = 0, coloured as kTiles says;
//   tiles 0 to 2 have a one-pixel white frame round a 14 x 14 inside;
// - the rest of the left half (x < 320) is five solid bands, 64 pixels wide
//   and the full height, in kBands order from the left, under the ten tiles;
// - the right half (x >= 320) is black.
// Rows are stored bottom-up, 640 bytes each, which needs no padding.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "byte_writer.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 64;
constexpr int kTileSize = 16;
constexpr int kColours = 256;
constexpr int kCubeLevels = 6;
constexpr int kCubeStep = 51;
constexpr int kBandWidth = 64;

// Levels 0..5 of the colour cube.
constexpr std::uint8_t Cube(int r, int g, int b) {
  return static_cast<std::uint8_t>(36 * r + 6 * g + b);
}

constexpr std::uint8_t kBlack = Cube(0, 0, 0);
constexpr std::uint8_t kWhite = Cube(5, 5, 5);

struct Tile {
  std::uint8_t colour;
  bool framed;
};

constexpr Tile kTiles[] = {
    {Cube(4, 4, 4), true},   // 0: light grey floor
    {Cube(3, 3, 3), true},   // 1: grey wall
    {Cube(0, 3, 3), true},   // 2: teal
    {Cube(2, 2, 0), false},  // 3: olive
    {Cube(5, 0, 0), false},  // 4: red
    {Cube(0, 2, 0), false},  // 5: dark green
    {Cube(0, 2, 0), false},  // 6: dark green
    {Cube(0, 2, 0), false},  // 7: dark green
    {Cube(0, 2, 2), false},  // 8: dark cyan
    {Cube(0, 2, 2), false},  // 9: dark cyan
};
constexpr int kTileCount = sizeof kTiles / sizeof kTiles[0];

constexpr std::uint8_t kBands[] = {
    Cube(0, 5, 0),  // green
    Cube(0, 2, 0),  // dark green
    Cube(0, 2, 2),  // dark cyan
    Cube(2, 2, 0),  // olive
    Cube(5, 0, 0),  // red
};
static_assert(sizeof kBands * kBandWidth == kWidth / 2, "the bands fill the left half");

// Colour index of pixel (x, y), y counted from the top.
std::uint8_t PixelAt(int x, int y) {
  const int column = x / kTileSize;
  if (y < kTileSize && column < kTileCount) {
    const Tile& tile = kTiles[column];
    const int tx = x % kTileSize;
    const bool onFrame = tx == 0 || tx == kTileSize - 1 || y == 0 || y == kTileSize - 1;
    return tile.framed && onFrame ? kWhite : tile.colour;
  }
  if (x < kWidth / 2) return kBands[x / kBandWidth];
  return kBlack;
}

void WriteColourTable(res_tools::CByteWriter& out) {
  for (int r = 0; r < kCubeLevels; ++r)
    for (int g = 0; g < kCubeLevels; ++g)
      for (int b = 0; b < kCubeLevels; ++b)
        out.Rgbquad(static_cast<std::uint8_t>(r * kCubeStep),
                    static_cast<std::uint8_t>(g * kCubeStep),
                    static_cast<std::uint8_t>(b * kCubeStep));
  for (int i = kCubeLevels * kCubeLevels * kCubeLevels; i < kColours; ++i) out.Rgbquad(0, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
    return 2;
  }
  constexpr std::uint32_t kFileHeaderSize = 14;
  constexpr std::uint32_t kInfoHeaderSize = 40;
  constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * kColours;
  constexpr std::uint32_t kPixelBytes = kWidth * kHeight;

  res_tools::CByteWriter out;
  // BITMAPFILEHEADER
  out.U8('B');
  out.U8('M');
  out.U32(kPixelOffset + kPixelBytes);
  out.U16(0);
  out.U16(0);
  out.U32(kPixelOffset);
  // BITMAPINFOHEADER: a positive height means bottom-up rows; BI_RGB, no compression
  out.U32(kInfoHeaderSize);
  out.S32(kWidth);
  out.S32(kHeight);
  out.U16(1);  // planes
  out.U16(8);  // bits per pixel
  out.U32(0);  // BI_RGB
  out.U32(kPixelBytes);
  out.S32(0);  // pixels per metre, x and y: unspecified
  out.S32(0);
  out.U32(kColours);  // colours used
  out.U32(0);         // colours important: all
  WriteColourTable(out);
  for (int y = kHeight - 1; y >= 0; --y)
    for (int x = 0; x < kWidth; ++x) out.U8(PixelAt(x, y));

  if (out.Size() != kPixelOffset + kPixelBytes || !out.WriteFile(argv[1])) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
