/*
 * Draws a palette button's picture in layers: the enlarged tile, then its digit's box, then a cost
 * box if there is a cost.
 */
#include "explorer/panels/tile_swatch.h"

#include <QPainter>

#include "pathfinder/map_geometry.h"
#include "render/layer_style.h"
#include "render/tile_strip.h"

namespace {

constexpr int kDigitBoxWidth = 11;
constexpr int kDigitBoxHeight = 13;
constexpr int kDigitPixels = 11;

}  // namespace

QImage TileSwatch(std::int32_t tile, std::int32_t cost) {
  // The strip holds its tiles side by side, so tile 3 begins at 3 * kTileSize.
  const QImage image = TileStrip().copy(tile * kTileSize, 0, kTileSize, kTileSize);
  // The fast transformation repeats pixels instead of blending them. The conversion comes before
  // the painter, which cannot draw on an image with a colour table.
  QImage swatch = image.scaled(image.size() * kSwatchScale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .convertToFormat(QImage::Format_RGB32);
  QPainter painter(&swatch);
  const QRect box(swatch.width() - kDigitBoxWidth, swatch.height() - kDigitBoxHeight, kDigitBoxWidth,
                  kDigitBoxHeight);
  painter.fillRect(box, layer_style::kDigitBox);
  QFont font = painter.font();
  font.setPixelSize(kDigitPixels);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(layer_style::kDigitText);
  painter.drawText(box, Qt::AlignCenter, QString::number(tile));
  if (cost > 0) {
    const QString text = QString::number(cost);
    // Measured after the font is set, so the box fits the bold digits: a cost of 12 gets a wider
    // box than 5.
    const QRect costBox(0, 0, painter.fontMetrics().horizontalAdvance(text) + 3, kDigitBoxHeight);
    painter.fillRect(costBox, layer_style::kCostBox);
    painter.drawText(costBox, Qt::AlignCenter, text);
  }
  return swatch;
}
