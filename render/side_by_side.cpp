/*
 * Joins pictures from left to right, aligned at the top, on a white canvas as high as the tallest.
 */
#include "render/side_by_side.h"

#include <QPainter>
#include <algorithm>

QImage SideBySide(std::span<const QImage> pictures) {
  if (pictures.size() == 1) return pictures.front().convertToFormat(QImage::Format_RGB32);
  int width = 0;
  int height = 0;
  for (const QImage& picture : pictures) {
    width += picture.width();
    height = std::max(height, picture.height());
  }
  // Three pictures 100 wide give 300 + 2 * 8 = 316. Without the check, size() - 1 would wrap for
  // an empty span.
  if (!pictures.empty()) width += kSideBySideGap * static_cast<int>(pictures.size() - 1);
  QImage joined(width, height, QImage::Format_RGB32);
  joined.fill(Qt::white);
  QPainter painter(&joined);
  int x = 0;
  for (const QImage& picture : pictures) {
    painter.drawImage(x, 0, picture);
    x += picture.width() + kSideBySideGap;
  }
  return joined;
}
