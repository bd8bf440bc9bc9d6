// The only place that knows where the window program keeps its tile strip.

#include "render/tile_strip.h"

#include <QString>

#include "res/resource.h"
#include "res/resource_tables.h"

const QImage& TileStrip() {
  static const QImage strip = [] {
    const char* path = res::FindBitmapPath(IDB_TILES);
    return path == nullptr ? QImage() : QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
  }();
  return strip;
}
