#include "text_match.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "screen_checks.h"

namespace e2e {
namespace {

// Ink of an image as one flag per pixel, row by row.
struct InkMask {
  int width = 0;
  int height = 0;
  std::vector<char> ink;

  [[nodiscard]] bool At(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)] != 0; }
};

InkMask MaskOf(const QImage& image, const QRect& area) {
  InkMask mask{area.width(), area.height(), {}};
  mask.ink.reserve(static_cast<std::size_t>(area.width() * area.height()));
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) mask.ink.push_back(IsInk(image.pixel(x, y)) ? 1 : 0);
  return mask;
}

// The columns of one character, in the rendering's mask.
struct Span {
  int left;
  int right;  // one past the last column
};

struct Rendering {
  InkMask mask;
  std::vector<Span> characters;  // spaces left out
};

// Measured on this platform: the same text scores 0.92 or more with at
// most 6 pixels off in a character and no stray ink; one character
// changed leaves 12 pixels off or more, one missing at an end 12 pixels
// of stray ink or more.
constexpr double kLeastScore = 0.88;
constexpr int kMostCharacterMisses = 8;
constexpr int kMostStrayInk = 4;

// Glyphs are placed at fractions of a pixel, so the same text looks a
// little different from one starting point to the next: it is drawn at
// sixteen of them.
constexpr int kPhases = 16;

// The colour most of `area` has.
QRgb Background(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return most != counts.end() ? most->first : QRgb(Qt::white);
}

// The text in black on `background`, starting `phase` of a pixel right of
// a pixel's edge, cut to its ink. The background matters: anti-aliased
// edges are blends with it.
Rendering Rendered(const QString& text, const QFont& font, QRgb background, double phase) {
  const QFontMetricsF metrics(font);
  const QRect bounds = metrics.boundingRect(text).toAlignedRect().adjusted(-2, -2, 2, 2);
  QImage canvas(bounds.size(), QImage::Format_RGB32);
  canvas.fill(background);
  const QPointF origin(-bounds.left() + phase, -bounds.top());
  {
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, text);
  }
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (IsInk(canvas.pixel(x, y))) ink |= QRect(x, y, 1, 1);
  Rendering rendering;
  if (ink.isNull()) return rendering;
  rendering.mask = MaskOf(canvas, ink);
  for (int i = 0; i < text.size(); ++i) {
    if (text[i].isSpace()) continue;
    const double left = origin.x() + metrics.horizontalAdvance(text.left(i)) - ink.left();
    const double right = origin.x() + metrics.horizontalAdvance(text.left(i + 1)) - ink.left();
    rendering.characters.push_back({std::max(0, static_cast<int>(std::floor(left))),
                                    std::min(rendering.mask.width, static_cast<int>(std::ceil(right)))});
  }
  return rendering;
}

// Pixels where only one of the two has ink, in the columns [left, right)
// of the rendering placed at (x0, y0) of the area, over all the area's
// rows.
int Misses(const InkMask& wanted, const InkMask& seen, int x0, int y0, int left, int right) {
  int misses = 0;
  for (int y = 0; y < seen.height; ++y) {
    for (int x = left; x < right; ++x) {
      const int wantedY = y - y0;
      const bool a = wantedY >= 0 && wantedY < wanted.height && wanted.At(x, wantedY);
      misses += a != seen.At(x0 + x, y);
    }
  }
  return misses;
}

int InkCount(const InkMask& mask) { return static_cast<int>(std::count(mask.ink.begin(), mask.ink.end(), 1)); }

// Every place of the rendering in the area, keeping the best in `best`.
void Match(const Rendering& rendering, const InkMask& seen, const QRect& within, TextMatch& best) {
  const InkMask& wanted = rendering.mask;
  if (wanted.width == 0 || wanted.width > seen.width || wanted.height > seen.height) return;
  const int wantedInk = InkCount(wanted);
  const int seenInk = InkCount(seen);
  for (int top = 0; top + wanted.height <= seen.height; ++top) {
    for (int left = 0; left + wanted.width <= seen.width; ++left) {
      int both = 0;
      int inside = 0;  // of the area's ink, what lies under the text
      for (int y = 0; y < wanted.height; ++y) {
        for (int x = 0; x < wanted.width; ++x) {
          const bool b = seen.At(left + x, top + y);
          both += b && wanted.At(x, y);
          inside += b;
        }
      }
      const double score = static_cast<double>(both) / (wantedInk + seenInk - both);
      if (score <= best.score) continue;
      int worst = 0;
      for (const Span& span : rendering.characters)
        worst = std::max(worst, Misses(wanted, seen, left, top, span.left, span.right));
      best = {score, worst, seenInk - inside,
              QRect(within.left() + left, within.top() + top, wanted.width, wanted.height)};
    }
  }
}

}  // namespace

TextMatch FindText(const QImage& shot, const QRect& area, const QString& text, const QFont& font) {
  const QRect within = area & shot.rect();
  const InkMask seen = MaskOf(shot, within);
  const QRgb background = Background(shot, within);
  TextMatch best{0.0, 0, 0, {}};
  for (int phase = 0; phase < kPhases; ++phase)
    Match(Rendered(text, font, background, static_cast<double>(phase) / kPhases), seen, within, best);
  return best;
}

QRect AroundLine(const QRect& line) {
  constexpr int kRoom = 4;
  return line.adjusted(-kRoom, -kRoom, kRoom, kRoom);
}

bool IsSameText(const TextMatch& match) {
  return match.score >= kLeastScore && match.worstCharacter <= kMostCharacterMisses &&
         match.strayInk <= kMostStrayInk;
}

std::string Describe(const TextMatch& match) {
  std::ostringstream text;
  text << "best match " << match.score << " at " << Describe(match.at) << ", " << match.worstCharacter
       << " pixels off in the worst character, " << match.strayInk << " pixels of ink beside it";
  return text.str();
}

}  // namespace e2e
