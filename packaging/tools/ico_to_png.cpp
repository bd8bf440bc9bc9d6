// Writes one image of an .ico file as a PNG file, for the desktop's icon
// theme: the installed icons are the program's own icon images, pixel for
// pixel, never a copy that could drift from them.
//
//   ico_to_png INPUT.ico SIZE OUTPUT.png
//
// Reads the icon images this project writes: uncompressed DIBs of 1, 4 or 8
// bits per pixel with a colour table, or 24 or 32 bits, each followed by its
// AND mask (a set bit is a transparent pixel). Standard library only: the
// PNG is RGBA, 8 bits a channel, its data in stored (uncompressed) deflate
// blocks, which every PNG reader takes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Rgba {
  std::uint8_t r, g, b, a;
};

struct Image {
  int size = 0;
  std::vector<Rgba> pixels;  // row by row from the top
};

class CReader {
 public:
  explicit CReader(const Bytes& bytes) : m_bytes(bytes) {}
  [[nodiscard]] bool Has(std::size_t at, std::size_t count) const {
    return at <= m_bytes.size() && count <= m_bytes.size() - at;
  }
  [[nodiscard]] std::uint8_t U8(std::size_t at) const { return m_bytes[at]; }
  [[nodiscard]] std::uint16_t U16(std::size_t at) const {
    return static_cast<std::uint16_t>(m_bytes[at] | m_bytes[at + 1] << 8);
  }
  [[nodiscard]] std::uint32_t U32(std::size_t at) const {
    return static_cast<std::uint32_t>(U16(at)) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
  }

 private:
  const Bytes& m_bytes;
};

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;

std::size_t Stride(int width, int bits) { return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4; }

// The DIB at `offset`, a square of `size` pixels.
std::optional<Image> DecodeDib(const CReader& in, std::size_t offset, int size) {
  if (!in.Has(offset, kInfoHeaderSize) || in.U32(offset) < kInfoHeaderSize) return std::nullopt;
  const auto width = static_cast<std::int32_t>(in.U32(offset + 4));
  const auto height = static_cast<std::int32_t>(in.U32(offset + 8));
  const int bits = in.U16(offset + 14);
  const std::uint32_t compression = in.U32(offset + 16);
  std::uint32_t colours = in.U32(offset + 32);
  // The height counts the colour image and the mask.
  if (width != size || height != 2 * size || compression != 0) return std::nullopt;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
  if (bits <= 8 && colours == 0) colours = 1u << bits;
  if (bits > 8) colours = 0;

  const std::size_t table = offset + in.U32(offset);
  const std::size_t colourRows = table + 4 * std::size_t{colours};
  const std::size_t maskRows = colourRows + Stride(size, bits) * size;
  if (!in.Has(table, 4 * std::size_t{colours}) || !in.Has(maskRows, Stride(size, 1) * size)) return std::nullopt;

  Image image{size, std::vector<Rgba>(static_cast<std::size_t>(size) * size)};
  for (int y = 0; y < size; ++y) {
    // Rows are stored from the bottom up.
    const std::size_t row = colourRows + Stride(size, bits) * static_cast<std::size_t>(size - 1 - y);
    const std::size_t mask = maskRows + Stride(size, 1) * static_cast<std::size_t>(size - 1 - y);
    for (int x = 0; x < size; ++x) {
      Rgba pixel{0, 0, 0, 255};
      if (bits <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * bits;
        const int shift = 8 - bits - static_cast<int>(bit % 8);
        const unsigned index = (in.U8(row + bit / 8) >> shift) & ((1u << bits) - 1);
        if (index >= colours) return std::nullopt;
        const std::size_t entry = table + 4 * std::size_t{index};  // blue, green, red, reserved
        pixel = {in.U8(entry + 2), in.U8(entry + 1), in.U8(entry), 255};
      } else {
        const std::size_t at = row + static_cast<std::size_t>(x) * (bits / 8);
        pixel = {in.U8(at + 2), in.U8(at + 1), in.U8(at), bits == 32 ? in.U8(at + 3) : std::uint8_t{255}};
      }
      if ((in.U8(mask + static_cast<std::size_t>(x) / 8) >> (7 - x % 8)) & 1) pixel.a = 0;
      image.pixels[static_cast<std::size_t>(y) * size + x] = pixel;
    }
  }
  return image;
}

std::optional<Image> FindImage(const Bytes& bytes, int size) {
  const CReader in(bytes);
  if (!in.Has(0, kDirectorySize) || in.U16(0) != 0 || in.U16(2) != 1) return std::nullopt;
  const int count = in.U16(4);
  for (int i = 0; i < count; ++i) {
    const std::size_t entry = kDirectorySize + kEntrySize * static_cast<std::size_t>(i);
    if (!in.Has(entry, kEntrySize)) return std::nullopt;
    // A stored size of 0 means 256.
    const int width = in.U8(entry) == 0 ? 256 : in.U8(entry);
    if (width == size) return DecodeDib(in, in.U32(entry + 12), size);
  }
  return std::nullopt;
}

std::uint32_t Crc32(const Bytes& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i) crc = kTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

void PutU32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(out, typeAt));
}

Bytes Png(const Image& image) {
  Bytes raw;  // each row after its filter byte, 0: none
  for (int y = 0; y < image.size; ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.size; ++x) {
      const Rgba& p = image.pixels[static_cast<std::size_t>(y) * image.size + x];
      raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
    }
  }
  // A zlib stream of stored blocks, at most 65535 bytes each.
  constexpr std::size_t kMostStored = 65535;
  Bytes zlib = {0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t n = std::min(kMostStored, raw.size() - at);
    zlib.push_back(at + n == raw.size() ? 1 : 0);  // the last block's flag
    zlib.insert(zlib.end(), {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                             static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
    zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  PutU32(zlib, Adler32(raw));

  Bytes header;
  PutU32(header, static_cast<std::uint32_t>(image.size));
  PutU32(header, static_cast<std::uint32_t>(image.size));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s INPUT.ico SIZE OUTPUT.png\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const int size = std::atoi(argv[2]);
  const std::optional<Image> image = FindImage(bytes, size);
  if (!image) {
    std::fprintf(stderr, "%s: %s holds no readable %d x %d image\n", argv[0], argv[1], size, size);
    return 1;
  }
  const Bytes png = Png(*image);
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
    return 1;
  }
  return 0;
}
