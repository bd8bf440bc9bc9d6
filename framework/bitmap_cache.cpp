#include "framework/bitmap_cache.h"

#include <QString>
#include <map>
#include <string>
#include <string_view>

QImage CachedDisplayImage(const char* path) {
  // Resources are compiled into the program and never change while it runs,
  // so reading one once serves every later load.
  static std::map<std::string, QImage, std::less<>> loaded;
  const std::string_view key(path);
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
  QImage image(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
  if (image.isNull()) return image;
  // The display's format: what the client surface holds.
  image = image.convertToFormat(QImage::Format_RGB32);
  loaded.emplace(key, image);
  return image;
}
