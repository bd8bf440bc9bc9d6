// The only place that knows where the window program keeps its tile strip.

#include "render/tile_strip.h"

#include <QString>

#include "res/resource_set.h"

const QImage& TileStrip() {
  static const QImage strip = [] {
    return QImage(QString::fromLatin1(res::kTileStripPath)).convertToFormat(QImage::Format_RGB32);
  }();
  return strip;
}
