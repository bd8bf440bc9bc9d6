#include "framework/pixel_rows.h"

#include <algorithm>

namespace {

// RGB32 stores its unused alpha byte as 0xFF; a raster operation keeps it so.
constexpr QRgb kOpaque = ~RGB_MASK;

// One row; the two never overlap, which lets the compiler combine several
// pixels per instruction without checking.
void AndRow(QRgb* __restrict out, const QRgb* __restrict in, int width) {
  for (int i = 0; i < width; ++i) out[i] = (out[i] & in[i]) | kOpaque;
}

// The part two rectangles share, empty when they share none. QRect's own
// operator& is not inline, and this runs several times for every tile.
QRect Overlap(const QRect& a, const QRect& b) {
  return {QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
          QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom()))};
}

// `rect` already lies within both images: `offset` takes a target pixel to
// its source pixel.
void AndRect(uchar* to, qsizetype toStride, const uchar* from, qsizetype fromStride, const QRect& rect,
             QPoint offset) {
  uchar* out = to + rect.top() * toStride + rect.left() * qsizetype{sizeof(QRgb)};
  const uchar* in =
      from + (rect.top() + offset.y()) * fromStride + (rect.left() + offset.x()) * qsizetype{sizeof(QRgb)};
  for (int y = rect.top(); y <= rect.bottom(); ++y, out += toStride, in += fromStride)
    AndRow(reinterpret_cast<QRgb*>(out), reinterpret_cast<const QRgb*>(in), rect.width());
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
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + rect.left(), rect.width(), colour);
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
