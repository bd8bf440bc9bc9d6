/*
 * Paints heat tiles over the map and the legend strip below them. RenderHeatMap lays down the
 * map's tiles, puts each heat tile over its map tile, and leaves the rest of the picture to
 * DrawHeatStrip. Values on the map and columns of the bar get their colour from HeatColour with
 * the same scale, so a tile can be read off the bar. The legend's samples go through PaintHeatTile
 * too, and so look like the marks on the map.
 */
#include "render/heat_map.h"

#include <algorithm>
#include <cmath>

#include "render/figures_strip.h"
#include "render/layer_marks.h"
#include "render/layer_style.h"
#include "render/search_picture.h"

namespace {

constexpr int kTile = kTileSize;
constexpr int kMargin = 6;
constexpr int kCaptionHeight = 16;
// 6 + 16 + 4 = 26. Bar, ticks and labels then end at 26 + 10 + 3 + 14 = 53, inside the strip's
// height of 58.
constexpr int kBarTop = kMargin + kCaptionHeight + 4;  // from the strip's top
constexpr int kBarHeight = 10;
constexpr int kTickLength = 3;
constexpr int kLabelHeight = 14;
constexpr int kLegendWidth = 170;  // right of the bar: the marks and their names
constexpr int kSampleGap = 4;

// Takes its decimals from the step, so that all labels of a bar have the same number: 0.5 gives
// ceil(0.30) = 1, 0.05 gives ceil(1.30) = 2. The 1e-9 keeps a logarithm a hair above a whole
// number from adding a digit. The step must be above zero.
QString Number(double value, double step) {
  const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  return QString::number(value, 'f', decimals);
}

// The floor goes first, because a heat tile leaves the rim of the tile beneath it uncovered.
void DrawSample(QPainter& painter, QPoint topLeft, const HeatTile& tile, const HeatScale& scale) {
  constexpr std::int32_t kFloor = 0;
  PaintTile(painter, topLeft, kFloor);
  PaintHeatTile(painter, topLeft, tile, scale);
}

}  // namespace

QColor HeatColour(double value, const HeatScale& scale) {
  const HeatRgb rgb = HeatRgbOf(value, scale);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

void PaintHeatTile(QPainter& painter, QPoint topLeft, const HeatTile& tile, const HeatScale& scale) {
  const QRect inside(topLeft + QPoint(kHeatInset, kHeatInset), QSize(kTile - 2 * kHeatInset, kTile - 2 * kHeatInset));
  switch (tile.kind) {
    case HeatTile::Kind::kPlain:
      break;
    case HeatTile::Kind::kValue:
      painter.fillRect(inside, HeatColour(tile.value, scale));
      break;
    case HeatTile::Kind::kUnreachable:
      painter.fillRect(inside, layer_style::kHeatUnreachable);
      break;
    case HeatTile::Kind::kStart:
      PaintEndMark(painter, EndMark::kStart, TileCentreAt(topLeft));
      break;
  }
}

void DrawHeatStrip(QPainter& painter, const QRect& strip, const HeatScale& scale, const QString& caption,
                   bool showsStart, const QString& search) {
  painter.save();
  const QFontMetrics metrics = BeginStrip(painter, strip);
  painter.setPen(layer_style::kStripText);
  const int captionWidth = strip.width() - 2 * kMargin;
  painter.drawText(QRect(strip.left() + kMargin, strip.top() + kMargin, captionWidth, kCaptionHeight),
                   Qt::AlignVCenter | Qt::AlignLeft, NameBefore(metrics, search, caption, captionWidth) + caption);

  // The bar: each column the colour of its value, 0 at the left edge and
  // the top at the right one.
  const int left = strip.left() + kMargin;
  // Must come to at least 2, since columns and ticks are placed by dividing by width - 1.
  const int width = strip.width() - 2 * kMargin - kLegendWidth;
  const int barTop = strip.top() + kBarTop;
  for (int x = 0; x < width; ++x) {
    // Dividing by width - 1 makes the last column exactly the top: with 101 columns and a top of
    // 50, column 50 is 25 and column 100 is 50.
    const double value = scale.top * x / (width - 1);
    painter.fillRect(QRect(left + x, barTop, 1, kBarHeight), HeatColour(value, scale));
  }
  // Rounded, not cut off: 0.3 / 0.1 comes out just below 3 in floating point and would lose the
  // last tick. The top must be at least half a step, or there are no ticks to divide by.
  const int ticks = static_cast<int>(std::lround(scale.top / scale.step));
  for (int i = 0; i <= ticks; ++i) {
    const int x = left + static_cast<int>(std::lround(static_cast<double>(width - 1) * i / ticks));
    painter.fillRect(QRect(x, barTop + kBarHeight, 1, kTickLength), layer_style::kStripText);
    const QString label = Number(i * scale.step, scale.step);
    const int labelWidth = metrics.horizontalAdvance(label) + 1;
    // Centred under its tick, but kept from running past the strip's left edge or the bar's right
    // end, where the legend's marks follow. The label must fit between the two, as clamp needs its
    // bounds in order.
    const int labelLeft = std::clamp(x - labelWidth / 2, strip.left(), left + width - labelWidth);
    painter.drawText(QRect(labelLeft, barTop + kBarHeight + kTickLength, labelWidth, kLabelHeight),
                     Qt::AlignTop | Qt::AlignLeft, label);
  }

  // The marks beside the bar.
  int x = left + width + 2 * kMargin;
  // (10 - 16) / 2 = -3: the sample starts three pixels above the bar, so that their middles line
  // up.
  const int sampleTop = barTop + (kBarHeight - kTile) / 2;
  const std::array<std::pair<HeatTile, const char*>, 2> marks = {{
      {{HeatTile::Kind::kUnreachable, 0}, "no route"},
      {{HeatTile::Kind::kStart, 0}, "start"},
  }};
  for (const auto& [tile, name] : marks) {
    if (tile.kind == HeatTile::Kind::kStart && !showsStart) continue;  // a mark the map does not hold
    DrawSample(painter, QPoint(x, sampleTop), tile, scale);
    x += kTile + kSampleGap;
    const QString label = QString::fromLatin1(name);
    painter.setPen(layer_style::kStripText);
    painter.drawText(QRect(x, sampleTop, metrics.horizontalAdvance(label) + 1, kTile), Qt::AlignVCenter | Qt::AlignLeft,
                     label);
    x += metrics.horizontalAdvance(label) + 2 * kMargin;
  }
  painter.restore();
}

bool HoldsStart(const HeatTiles& tiles) {
  return std::any_of(tiles.begin(), tiles.end(), [](const HeatTile& tile) { return tile.kind == HeatTile::Kind::kStart; });
}

QImage RenderHeatMap(TileMapView map, const HeatTiles& tiles, const HeatScale& scale, const QString& caption,
                     const QString& search) {
  QImage picture(kPictureWidth, kMapPictureHeight + kHeatStripHeight, QImage::Format_RGB32);
  // The tiles are ANDed onto what is there, so only a white ground leaves them their own colours.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  PaintTiles(painter, map);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Index kMapColumns + 2 is column 2 of row 1, at (32, 16).
    const QPoint topLeft(static_cast<int>(i) % kMapColumns * kTile,
                         static_cast<int>(i) / kMapColumns * kTile);
    PaintHeatTile(painter, topLeft, tiles[i], scale);
  }
  DrawHeatStrip(painter, QRect(0, kMapPictureHeight, kPictureWidth, kHeatStripHeight), scale, caption,
                HoldsStart(tiles), search);
  return picture;
}
