#include "cli/picture_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/usage.h"
#include "render/search_picture.h"

namespace {

// Qt's own notices (where it keeps runtime files, which fonts it found) say
// nothing about the request; only its errors are passed on.
void PassOnQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s: %s\n", kCommandName, message.toLocal8Bit().constData());
  }
}

std::string WriteFile(const std::string& path, const QByteArray& bytes) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return std::strerror(errno);
  }
  const std::size_t size = static_cast<std::size_t>(bytes.size());
  const bool written = std::fwrite(bytes.constData(), 1, size, file) == size;
  const int writeError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    return std::strerror(written ? errno : writeError);
  }
  return {};
}

}  // namespace

std::string WritePicture(const std::string& path, TileMapView map, const PathAnswer& answer,
                         const CSearchCellRecorder* layers) {
  // Text needs fonts, and fonts need an application object. It runs on the
  // offscreen platform whatever the environment says, so that no display is
  // ever needed, and it sees none of the command's own arguments.
  std::array<char, 64> name{};
  std::array<char, 16> platformOption{"-platform"};
  std::array<char, 16> platform{"offscreen"};
  std::snprintf(name.data(), name.size(), "%s", kCommandName);
  std::array<char*, 4> arguments{name.data(), platformOption.data(), platform.data(), nullptr};
  int count = 3;
  const QtMessageHandler previous = qInstallMessageHandler(PassOnQtErrors);
  const QGuiApplication application(count, arguments.data());

  QImage picture;
  if (layers != nullptr) {
    picture = RenderSearchPicture(map, answer, *layers);
  } else {
    picture = RenderMap(map);
    DrawPath(picture, answer.path);
  }
  // Encoded in memory first, then written with the system's own calls, so
  // that a failure at any point, the final close included, is reported
  // with the system's reason.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  const bool encoded = writer.write(picture);
  qInstallMessageHandler(previous);
  if (!encoded) {
    return writer.errorString().toStdString();
  }
  return WriteFile(path, png);
}
