// Stretch-copy with SRCAND against a plain reference, over random
// destinations, clip regions and source rectangles, many of them reaching
// past the surface or the source.

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "framework/bitmap.h"
#include "framework/device_context.h"
#include "gui_support.h"
#include "test_probe.h"

namespace gui_test {
namespace {

constexpr QRgb kOpaque = ~RGB_MASK;
// A small client area, so that random rectangles often cross its edges.
constexpr QSize kFrameSize(220, 180);
constexpr QSize kSourceSize(96, 72);
constexpr int kCasesPerRow = 150;
constexpr unsigned kSeed = 14;

// Where the copy draws and what it reads.
enum class Target { kPaintRequest, kClientArea };
enum class Source { kBitmap, kTheWindowItself };

struct CopyRow {
  const char* name;
  Target target;
  Source source;
};

const CopyRow kRows[] = {
    {"paint request from a bitmap", Target::kPaintRequest, Source::kBitmap},
    {"client area from a bitmap", Target::kClientArea, Source::kBitmap},
    {"paint request from its own window", Target::kPaintRequest, Source::kTheWindowItself},
    {"client area from its own window", Target::kClientArea, Source::kTheWindowItself},
};

QImage RandomImage(QSize size, std::mt19937& random, bool opaque) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The unused alpha byte of a source is noise too: the result is opaque
    // whatever it holds.
    for (int x = 0; x < size.width(); ++x) {
      const auto value = static_cast<QRgb>(random());
      row[x] = opaque ? value | kOpaque : value;
    }
  }
  return image;
}

// QPainter's raster operation: what the layer draws with when the sizes
// differ, and what its own row AND has to match when they are equal.
QImage PainterAnd(const QImage& before, const QRect& destination, const QImage& source, const QRect& from,
                  const std::optional<QRegion>& clip) {
  QImage after = before.copy();
  QPainter painter(&after);
  if (clip) painter.setClipRegion(*clip);
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(destination, source, from);
  return after;
}

// Equal sizes: each pixel of the destination that lies on the surface and
// in the clip becomes destination AND source, opaque. A source rectangle
// reaching past the source leaves the pixels across from the missing part
// as they were, as QPainter does.
QImage PlainAnd(const QImage& before, const QRect& destination, const QImage& source, QPoint from,
                const std::optional<QRegion>& clip) {
  QImage after = before.copy();
  const QRect drawn = destination & before.rect();
  for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
    for (int x = drawn.left(); x <= drawn.right(); ++x) {
      const QPoint read = QPoint(x, y) - destination.topLeft() + from;
      if (!source.rect().contains(read) || (clip && !clip->contains(QPoint(x, y)))) continue;
      after.setPixel(x, y, (before.pixel(x, y) & source.pixel(read)) | kOpaque);
    }
  }
  return after;
}

// Empty when `a` and `b` hold the same pixel values, else the first
// difference. The values are compared whole, the unused alpha byte
// included, which QImage::pixel would hide.
std::string Difference(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (rowA[x] == rowB[x]) continue;
      std::ostringstream text;
      text << "pixel (" << x << ", " << y << ") is " << std::hex << rowA[x] << " against " << rowB[x];
      return text.str();
    }
  }
  return {};
}

std::string Describe(const QRect& rect) {
  std::ostringstream text;
  text << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
  return text.str();
}

std::string Describe(int index, const QRect& destination, const QRect& from, const std::optional<QRegion>& clip) {
  std::ostringstream text;
  text << "case " << index << ": destination " << Describe(destination) << ", source " << Describe(from);
  if (clip) {
    text << ", clip";
    for (const QRect& rect : *clip) text << " " << Describe(rect);
  }
  return text.str();
}

class StretchCopyTest : public MapFrameTest {
 protected:
  void SetUp() override {
    Open();
    test_probe::FrameWidget(*m_pFrame)->resize(kFrameSize);
    Settle();
    m_surfaceSize = test_probe::ClientWidget(*m_pFrame)->size();
  }

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

  // Mostly within `area` or across an edge by up to `reach`; one in eight
  // anywhere, often wholly outside.
  QRect RandomRect(QSize area, int reach, int longest) {
    const int width = Between(1, longest);
    const int height = Between(1, longest);
    if (Between(0, 7) == 0)
      return QRect(Between(-2 * longest, area.width() + longest), Between(-2 * longest, area.height() + longest),
                   width, height);
    return QRect(Between(-reach, std::max(-reach, area.width() + reach - width)),
                 Between(-reach, std::max(-reach, area.height() + reach - height)), width, height);
  }

  // Several rectangles invalidated one by one, as uncovered parts of a
  // window are; the paint request then clips to their union.
  QRegion InvalidateRandomRegion() {
    const int count = Between(1, 5);
    for (int i = 0; i < count; ++i)
      test_probe::InvalidateRect(*m_pFrame, RandomRect(m_surfaceSize, 8, 150), false);
    return test_probe::InvalidRegion(*m_pFrame);
  }

  std::mt19937 m_random{kSeed};
  QSize m_surfaceSize;
};

TEST_F(StretchCopyTest, ANDsLikeAPlainReferenceOverRandomRectangles) {
  for (const CopyRow& row : kRows) {
    SCOPED_TRACE(row.name);
    for (int index = 0; index < kCasesPerRow; ++index) {
      test_probe::SetSurfacePixels(*m_pFrame, RandomImage(m_surfaceSize, m_random, true));
      CBitmap bitmap;
      test_probe::SetBitmapPixels(bitmap, RandomImage(kSourceSize, m_random, false));

      // One case in four scales; the others copy at equal sizes.
      const QSize sourceExtent = row.source == Source::kBitmap ? kSourceSize : m_surfaceSize;
      const QRect destination = RandomRect(m_surfaceSize, 12, 48);
      QRect from = RandomRect(sourceExtent, 8, 48);
      const bool scaled = Between(0, 3) == 0;
      if (!scaled) from.setSize(destination.size());

      std::optional<QRegion> clip;
      std::optional<CPaintContext> paint;
      std::optional<CClientContext> client;
      if (row.target == Target::kPaintRequest) {
        clip = InvalidateRandomRegion();
        paint.emplace(*m_pFrame);
      } else {
        client.emplace(*m_pFrame);
      }
      CDeviceContext& dc = paint ? static_cast<CDeviceContext&>(*paint) : *client;

      const QImage before = Surface();
      const QImage source = row.source == Source::kBitmap ? test_probe::BitmapPixels(bitmap) : before;
      CMemoryContext memory;
      CBitmap* previous = nullptr;
      if (row.source == Source::kBitmap) {
        ASSERT_EQ(memory.CreateCompatibleDC(dc), 1);
        previous = memory.SelectObject(&bitmap);
        ASSERT_NE(previous, nullptr);
      }
      CDeviceContext& sourceDc = row.source == Source::kBitmap ? static_cast<CDeviceContext&>(memory) : dc;

      const std::string what = Describe(index, destination, from, clip);
      ASSERT_EQ(dc.StretchBlt(destination.x(), destination.y(), destination.width(), destination.height(),
                              sourceDc, from.x(), from.y(), from.width(), from.height(), SRCAND),
                1)
          << what;
      const QImage after = Surface();
      const QImage painted = PainterAnd(before, destination, source, from, clip);
      if (scaled) {
        ASSERT_EQ(Difference(after, painted), "") << what << ", scaled";
      } else {
        const QImage expected = PlainAnd(before, destination, source, from.topLeft(), clip);
        ASSERT_EQ(Difference(expected, painted), "")
            << what << ": the reference disagrees with QPainter";
        ASSERT_EQ(Difference(after, expected), "") << what;
      }
      if (previous != nullptr) memory.SelectObject(previous);
    }
  }
}

}  // namespace
}  // namespace gui_test
