// Stretch-copy with SRCAND against a plain reference, over random
// destinations, clip regions and source rectangles, many of them reaching
// past the surface or the source; and whole paint requests that erase,
// copy tiles and draw on, against the same drawing on an image erased at
// once.

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "framework/bitmap.h"
#include "framework/client_widget.h"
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
constexpr int kErasedRequests = 300;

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

// PlainAnd in place, for a clip of one rectangle or none: sequences of many
// tiles would otherwise copy the whole image for each.
void AndInPlace(QImage& image, const QRect& destination, const QImage& source, QPoint from,
                const std::optional<QRect>& clip) {
  QRect drawn = destination & image.rect();
  if (clip) drawn &= *clip;
  for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = drawn.left(); x <= drawn.right(); ++x) {
      const QPoint read = QPoint(x, y) - destination.topLeft() + from;
      if (source.rect().contains(read)) row[x] = (row[x] & source.pixel(read)) | kOpaque;
    }
  }
}

// The layer's default pen, as a painter draws it.
void PainterPolyline(QImage& image, const std::vector<QPoint>& points, const QRect& clip) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setClipRect(clip);
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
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

// What a paint request with an erase does after the erase, drawn both
// through the layer and on the reference image.
enum class Step { kTiles, kCopy, kScaledCopy, kCopyOfItself, kClientCopy, kPolyline, kLook };

const Step kSteps[] = {Step::kTiles,         Step::kTiles,      Step::kTiles,    Step::kCopy,
                       Step::kScaledCopy,    Step::kCopyOfItself, Step::kClientCopy, Step::kPolyline,
                       Step::kLook};

// A request whose erase is one rectangle, so that the layer may leave it
// for the copies to meet: tiles in rows, left to right as the map draws
// them, on a grid anywhere around the erased area, and between them copies
// that land anywhere, drawing that is not a row AND, and looks at the
// pixels. Every pixel must come out as if the erase had been written first.
TEST_F(StretchCopyTest, ErasedRequestsDrawAsIfTheEraseCameFirst) {
  CBitmap bitmap;
  const QImage source = RandomImage(kSourceSize, m_random, false);
  test_probe::SetBitmapPixels(bitmap, source);
  for (int index = 0; index < kErasedRequests; ++index) {
    test_probe::SetSurfacePixels(*m_pFrame, RandomImage(m_surfaceSize, m_random, true));
    const QRect erased = RandomRect(m_surfaceSize, 16, 220) & QRect(QPoint(0, 0), m_surfaceSize);
    if (erased.isEmpty()) continue;
    QImage expected = Surface();
    expected.fill(QColor::fromRgba(kWindowColour));
    {
      const QImage before = Surface();
      QPainter painter(&expected);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.setClipRegion(QRegion(QRect(QPoint(0, 0), m_surfaceSize)) - erased);
      painter.drawImage(0, 0, before);
    }
    test_probe::InvalidateRect(*m_pFrame, erased, true);

    std::ostringstream log;
    log << "request " << index << ", erased " << Describe(erased) << ":";
    {
      CPaintContext dc(*m_pFrame);
      CMemoryContext memory;
      ASSERT_EQ(memory.CreateCompatibleDC(dc), 1);
      CBitmap* previous = memory.SelectObject(&bitmap);
      ASSERT_NE(previous, nullptr);
      const auto copy = [&](CDeviceContext& to, CDeviceContext& from, const QRect& destination, const QRect& read) {
        return to.StretchBlt(destination.x(), destination.y(), destination.width(), destination.height(), from,
                             read.x(), read.y(), read.width(), read.height(), SRCAND);
      };
      const int steps = Between(1, 6);
      for (int step = 0; step < steps; ++step) {
        const Step kind = kSteps[Between(0, std::size(kSteps) - 1)];
        if (kind == Step::kTiles) {
          const int size = Between(3, 24);
          const QPoint origin = erased.topLeft() + QPoint(Between(-size, size), Between(-size, size));
          const int columns = Between(1, erased.width() / size + 2);
          const int rows = Between(1, erased.height() / size + 2);
          log << " tiles of " << size << " at (" << origin.x() << ", " << origin.y() << ") " << columns << " x "
              << rows << ";";
          for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
              const QRect destination(origin + QPoint(c * size, r * size), QSize(size, size));
              const QPoint from(Between(0, kSourceSize.width() - size), Between(0, kSourceSize.height() - size));
              ASSERT_EQ(copy(dc, memory, destination, QRect(from, destination.size())), 1) << log.str();
              AndInPlace(expected, destination, source, from, erased);
            }
          }
        } else if (kind == Step::kCopy || kind == Step::kClientCopy) {
          const QRect destination = RandomRect(m_surfaceSize, 12, 64);
          const QRect from(RandomRect(kSourceSize, 8, 64).topLeft(), destination.size());
          log << " copy to " << Describe(destination) << (kind == Step::kClientCopy ? " outside the request" : "")
              << ";";
          std::optional<CClientContext> client;
          if (kind == Step::kClientCopy) client.emplace(*m_pFrame);
          CDeviceContext& to = client ? static_cast<CDeviceContext&>(*client) : dc;
          ASSERT_EQ(copy(to, memory, destination, from), 1) << log.str();
          AndInPlace(expected, destination, source, from.topLeft(),
                     client ? std::nullopt : std::optional<QRect>(erased));
        } else if (kind == Step::kScaledCopy) {
          const QRect destination = RandomRect(m_surfaceSize, 12, 64);
          const QRect from = RandomRect(kSourceSize, 8, 64);
          log << " scaled copy to " << Describe(destination) << " from " << Describe(from) << ";";
          ASSERT_EQ(copy(dc, memory, destination, from), 1) << log.str();
          expected = PainterAnd(expected, destination, source, from, QRegion(erased));
        } else if (kind == Step::kCopyOfItself) {
          const QRect destination = RandomRect(m_surfaceSize, 12, 64);
          const QRect from(RandomRect(m_surfaceSize, 8, 64).topLeft(), destination.size());
          log << " own pixels from " << Describe(from) << " to " << Describe(destination) << ";";
          ASSERT_EQ(copy(dc, dc, destination, from), 1) << log.str();
          const QImage own = expected.copy();
          AndInPlace(expected, destination, own, from.topLeft(), erased);
        } else if (kind == Step::kPolyline) {
          std::vector<QPoint> points(static_cast<std::size_t>(Between(2, 5)));
          std::vector<Point> line;
          for (QPoint& point : points) {
            point = QPoint(Between(-8, m_surfaceSize.width() + 8), Between(-8, m_surfaceSize.height() + 8));
            line.push_back({point.x(), point.y()});
          }
          log << " polyline;";
          ASSERT_EQ(dc.Polyline(line.data(), static_cast<std::int32_t>(line.size())), 1) << log.str();
          PainterPolyline(expected, points, erased);
        } else {
          log << " look;";
          ASSERT_EQ(Difference(Surface(), expected), "") << log.str();
        }
      }
      memory.SelectObject(previous);
    }
    ASSERT_EQ(Difference(Surface(), expected), "") << log.str() << " at the end";
  }
}

}  // namespace
}  // namespace gui_test
