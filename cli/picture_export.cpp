#include "cli/picture_export.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>
#include <array>
#include <cstdio>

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
  QImageWriter writer(QFile::decodeName(path.c_str()), "png");
  const bool written = writer.write(picture);
  qInstallMessageHandler(previous);
  return written ? std::string() : writer.errorString().toStdString();
}
