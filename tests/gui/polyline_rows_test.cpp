// The layer's own line writer against QPainter's one-pixel pen, over random
// polylines: lines like a path's, long and short segments, lines that cross
// themselves or close, leave the image or run at any angle. Where the writer
// draws, its pixels must be the painter's; where it declines, it must leave
// the image as it was, so that the painter draws instead.

#include <gtest/gtest.h>

#include <QPainter>
#include <QPen>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/pixel_rows.h"

namespace {

constexpr QSize kImageSize(160, 120);
constexpr QRgb kBlack = 0xff000000;
constexpr int kCasesPerKind = 400;
constexpr unsigned kSeed = 21;

constexpr int kDirections[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

enum class Kind {
  kPathLike,       // 16-pixel steps between cell centres, no cell twice
  kLongSegments,   // 3 to 40 pixels, no pixel twice
  kShortSegments,  // 1 to 40 pixels, no pixel twice
  kCrossing,       // 16-pixel steps that may meet earlier ones or the start
  kLeaving,        // steps that may end off the image
  kAnyAngle,       // any points on the image
};

struct KindRow {
  const char* name;
  Kind kind;
  bool writerDraws;  // every case of the kind is one the writer must take
};

const KindRow kKinds[] = {
    {"path-like", Kind::kPathLike, true},          {"long segments", Kind::kLongSegments, true},
    {"short segments", Kind::kShortSegments, false}, {"crossing or closing", Kind::kCrossing, false},
    {"leaving the image", Kind::kLeaving, false},  {"any angle", Kind::kAnyAngle, false},
};

class PolylineMaker {
 public:
  explicit PolylineMaker(std::mt19937& random) : m_random(random) {}

  std::vector<QPoint> Make(Kind kind) {
    const QRect bounds(QPoint(0, 0), kImageSize);
    std::vector<QPoint> points;
    if (kind == Kind::kAnyAngle) {
      for (int i = Between(2, 8); i > 0; --i)
        points.emplace_back(Between(0, bounds.right()), Between(0, bounds.bottom()));
      return points;
    }
    const bool onCentres = kind == Kind::kPathLike || kind == Kind::kCrossing;
    QPoint at = onCentres ? QPoint(8 + 16 * Between(0, 9), 8 + 16 * Between(0, 6))
                          : QPoint(Between(0, bounds.right()), Between(0, bounds.bottom()));
    std::set<std::pair<int, int>> met{{at.x(), at.y()}};
    points.push_back(at);
    for (int i = Between(1, 24); i > 0; --i) {
      for (int attempt = 0; attempt < 40; ++attempt) {
        const int direction = Between(0, 7);
        const int dx = kDirections[direction][0];
        const int dy = kDirections[direction][1];
        const int length = onCentres ? 16 : Between(kind == Kind::kLongSegments ? 3 : 1, 40);
        const QPoint next = at + QPoint(dx, dy) * length;
        if (kind != Kind::kLeaving && !bounds.contains(next)) continue;
        if (kind != Kind::kCrossing && kind != Kind::kLeaving) {
          bool crosses = false;
          for (int k = 1; k <= length && !crosses; ++k) crosses = met.count({at.x() + k * dx, at.y() + k * dy}) > 0;
          if (crosses) continue;
          for (int k = 1; k <= length; ++k) met.insert({at.x() + k * dx, at.y() + k * dy});
        }
        at = next;
        points.push_back(at);
        break;
      }
    }
    if (points.size() < 2) points.push_back(points.front() + QPoint(16, 0));
    return points;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
  std::mt19937& m_random;
};

QImage RandomImage(std::mt19937& random) {
  QImage image(kImageSize, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] = static_cast<QRgb>(random()) | kBlack;
  }
  return image;
}

QImage PainterLine(const QImage& before, const std::vector<QPoint>& points) {
  QImage after = before.copy();
  QPainter painter(&after);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
  return after;
}

std::string FirstDifference(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      std::ostringstream text;
      text << "pixel (" << x << ", " << y << ") is " << std::hex << a.pixel(x, y) << " against " << b.pixel(x, y);
      return text.str();
    }
  }
  return {};
}

std::string Describe(int index, const std::vector<QPoint>& points) {
  std::ostringstream text;
  text << "case " << index << ":";
  for (const QPoint& point : points) text << " (" << point.x() << ", " << point.y() << ")";
  return text.str();
}

TEST(PolylineRows, SetThePaintersPixelsOrNone) {
  std::mt19937 random(kSeed);
  PolylineMaker maker(random);
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(row.name);
    int drawn = 0;
    for (int index = 0; index < kCasesPerKind; ++index) {
      const std::vector<QPoint> points = maker.Make(row.kind);
      const QImage before = RandomImage(random);
      QImage written = before.copy();
      const bool wrote = DrawPolylineRows(written, points.data(), static_cast<int>(points.size()), kBlack);
      const std::string what = Describe(index, points);
      if (row.writerDraws) {
        ASSERT_TRUE(wrote) << what;
      }
      if (wrote) {
        ++drawn;
        ASSERT_EQ(FirstDifference(written, PainterLine(before, points)), "") << what;
      } else {
        ASSERT_EQ(FirstDifference(written, before), "") << what << ": declined, yet drew";
      }
    }
    // The kinds the writer may decline still give it cases of its own.
    if (row.kind == Kind::kShortSegments || row.kind == Kind::kCrossing) {
      EXPECT_GT(drawn, 0);
    }
  }
}

}  // namespace
