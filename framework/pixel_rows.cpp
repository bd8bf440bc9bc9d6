#include "framework/pixel_rows.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// RGB32 stores its unused alpha byte as 0xFF; a raster operation keeps it so.
constexpr QRgb kOpaque = ~RGB_MASK;

// Eight pixels, one AVX2 register or two SSE2 ones: the row loops below
// work in these, as -O2 leaves a plain loop of words a word at a time.
using Pixels8 = QRgb __attribute__((vector_size(32)));
constexpr int kVectorPixels = 8;
constexpr Pixels8 kOpaque8 = {kOpaque, kOpaque, kOpaque, kOpaque, kOpaque, kOpaque, kOpaque, kOpaque};

// One row; the two never overlap. Vectors are loaded and stored by memcpy,
// at any alignment, as rows start where the rectangle does.
[[gnu::always_inline]] inline void AndRow(QRgb* __restrict out, const QRgb* __restrict in, int width) {
  int i = 0;
  for (; i + kVectorPixels <= width; i += kVectorPixels) {
    Pixels8 to;
    Pixels8 from;
    std::memcpy(&to, out + i, sizeof to);
    std::memcpy(&from, in + i, sizeof from);
    to = (to & from) | kOpaque8;
    std::memcpy(out + i, &to, sizeof to);
  }
  for (; i < width; ++i) out[i] = (out[i] & in[i]) | kOpaque;
}

// The part two rectangles share, empty when they share none. QRect's own
// operator& is not inline, and this runs several times for every tile.
QRect Overlap(const QRect& a, const QRect& b) {
  return {QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
          QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom()))};
}

// On x86-64 the rectangle's AND is made twice, for processors with AVX2
// and for the rest, and the one to use is chosen once, when the program
// loads: every row of a repaint is ANDed there, at memory speed where the
// vectors are wide. Other processors get the one.
#if defined(__x86_64__)
#define ZANDREL_AND_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define ZANDREL_AND_CLONES
#endif

// `rect` already lies within both images: `offset` takes a target pixel to
// its source pixel.
ZANDREL_AND_CLONES void AndRect(uchar* to, qsizetype toStride, const uchar* from, qsizetype fromStride,
                                const QRect& rect, QPoint offset) {
  uchar* out = to + rect.top() * toStride + rect.left() * qsizetype{sizeof(QRgb)};
  const uchar* in =
      from + (rect.top() + offset.y()) * fromStride + (rect.left() + offset.x()) * qsizetype{sizeof(QRgb)};
  for (int y = rect.top(); y <= rect.bottom(); ++y, out += toStride, in += fromStride)
    AndRow(reinterpret_cast<QRgb*>(out), reinterpret_cast<const QRgb*>(in), rect.width());
}

// One row of one colour. A colour of four equal bytes, as the window's
// white is, goes to the library's memset, the fastest fill there is.
void FillRow(QRgb* out, int width, QRgb colour) {
  const auto byte = static_cast<unsigned char>(colour);
  if (colour == 0x01010101u * byte) {
    std::memset(out, byte, static_cast<std::size_t>(width) * sizeof(QRgb));
    return;
  }
  const Pixels8 pixels = {colour, colour, colour, colour, colour, colour, colour, colour};
  int i = 0;
  for (; i + kVectorPixels <= width; i += kVectorPixels) std::memcpy(out + i, &pixels, sizeof pixels);
  for (; i < width; ++i) out[i] = colour;
}

}  // namespace

bool IsRowDrawable(const QImage& image) {
  return image.format() == QImage::Format_RGB32 && image.devicePixelRatio() == 1.0;
}

void FillRows(QImage& image, const QRegion& area, QRgb colour) {
  const QRect bounds = image.rect();
  if (!area.boundingRect().intersects(bounds)) return;
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (const QRect& part : area) {
    const QRect rect = part & bounds;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      FillRow(reinterpret_cast<QRgb*>(bits + y * stride) + rect.left(), rect.width(), colour);
    }
  }
}

void AndRows(QImage& target, const QRect& destination, const QImage& source, QPoint sourceTopLeft,
             const QRegion* clip) {
  const QPoint offset = sourceTopLeft - destination.topLeft();
  // The destination pixels that have a source pixel and lie on the target.
  const QRect drawable = Overlap(Overlap(destination, source.rect().translated(-offset)), target.rect());
  if (drawable.isEmpty()) return;
  if (clip != nullptr && Overlap(clip->boundingRect(), drawable).isEmpty()) return;
  // Writing detaches the target once from any image that shares its pixels.
  uchar* to = target.bits();
  const qsizetype toStride = target.bytesPerLine();
  const uchar* from = source.constBits();
  const qsizetype fromStride = source.bytesPerLine();
  if (clip == nullptr) {
    AndRect(to, toStride, from, fromStride, drawable, offset);
    return;
  }
  for (const QRect& part : *clip) {
    const QRect rect = Overlap(part, drawable);
    if (!rect.isEmpty()) AndRect(to, toStride, from, fromStride, rect, offset);
  }
}

namespace {

// One step along a segment: each coordinate moves by -1, 0 or 1.
struct Step {
  int dx;
  int dy;
  int length;  // steps from the segment's first pixel to its last
};

// The step of a horizontal, vertical or diagonal segment; a zero length
// for any other.
Step StepOf(QPoint from, QPoint to) {
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) return {0, 0, 0};
  return {(dx > 0) - (dx < 0), (dy > 0) - (dy < 0), std::max(std::abs(dx), std::abs(dy))};
}

// The corners that the painter's one-pixel pen leaves out: down-right then
// up, and down then up-left.
bool IsOmittedCorner(const Step& in, const Step& out) {
  return (in.dx == 1 && in.dy == 1 && out.dx == 0 && out.dy == -1) ||
         (in.dx == 0 && in.dy == 1 && out.dx == -1 && out.dy == -1);
}

constexpr int kShortestSegment = 3;

}  // namespace

bool DrawPolylineRows(QImage& image, const QPoint* points, int count, QRgb colour) {
  if (count < 2) return false;
  const QRect bounds = image.rect();
  QVarLengthArray<Step, 256> steps;
  // One bit per pixel of the image: which the line has met.
  std::vector<std::uint64_t> met((static_cast<std::size_t>(bounds.width()) * bounds.height() + 63) / 64);
  const auto meet = [&](int x, int y) {
    const std::size_t bit = static_cast<std::size_t>(y) * bounds.width() + x;
    const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
    const bool seen = (met[bit / 64] & mask) != 0;
    met[bit / 64] |= mask;
    return seen;
  };
  if (!bounds.contains(points[0])) return false;
  meet(points[0].x(), points[0].y());
  for (int i = 1; i < count; ++i) {
    const Step step = StepOf(points[i - 1], points[i]);
    if (step.length < kShortestSegment || !bounds.contains(points[i])) return false;
    for (int k = 1; k <= step.length; ++k) {
      if (meet(points[i - 1].x() + k * step.dx, points[i - 1].y() + k * step.dy)) return false;
    }
    steps.append(step);
  }

  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (int i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    const QPoint from = points[i];
    const int first = i > 0 && IsOmittedCorner(steps[i - 1], step) ? 1 : 0;
    const int last = i + 1 < steps.size() && IsOmittedCorner(step, steps[i + 1]) ? step.length - 1 : step.length;
    for (int k = first; k <= last; ++k) {
      const int x = from.x() + k * step.dx;
      const int y = from.y() + k * step.dy;
      reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour;
    }
  }
  return true;
}
