/*
 * Runs Qt without a display, encodes pictures as PNG and checks and names the files they go to. A
 * picture is encoded completely before CReplacingFile is given its bytes, so a failed encoding
 * does not touch the destination.
 */
#include "cli/pictures/png_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli/command_output.h"
#include "cli/usage.h"

namespace {

// Qt's own notices (where it keeps runtime files, which fonts it found) say
// nothing about the request; only its errors are passed on.
void PassOnQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    Diagnose("", message.toLocal8Bit().toStdString());
  }
}

std::string WriteFile(const std::string& path, const QByteArray& bytes) {
  CReplacingFile file(path, kOutputFileRules);
  return file.WriteAtOnce(bytes.constData(), static_cast<std::size_t>(bytes.size())) ? std::string() : file.Reason();
}

}  // namespace

CPictureApplication::CPictureApplication() {
  std::snprintf(m_name.data(), m_name.size(), "%s", kCommandName);
  // Qt goes on using the count and the array after the constructor, so both are members.
  m_arguments = {m_name.data(), m_platformOption.data(), m_platform.data(), nullptr};
  // In place before the application starts, so that notices from its start are dropped too.
  m_previousHandler = qInstallMessageHandler(PassOnQtErrors);
  m_pApplication = std::make_unique<QGuiApplication>(m_nArguments, m_arguments.data());
}

CPictureApplication::~CPictureApplication() {
  // Ended by hand, while the filter still stands.
  m_pApplication.reset();
  qInstallMessageHandler(m_previousHandler);
}

std::string WritePng(const std::string& path, const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture)) {
    return writer.errorString().toStdString();
  }
  return WriteFile(path, png);
}

std::string CheckPictureDestination(const std::string& path) {
  struct stat status {};
  // A folder goes on to the opens below, where the second fails and gives the reason.
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
    return {};
  }
  // A new file, made and removed at once; or the one there, opened to write
  // without cutting it short.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  // O_EXCL makes success mean that the file is new, so the unlink cannot remove one that was
  // there.
  if (fd >= 0) {
    ::close(fd);
    ::unlink(path.c_str());
    return {};
  }
  if (errno == EEXIST) fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  return {};
}

std::string PathWithName(const std::string& path, const std::string& name) {
  std::filesystem::path named(path);
  // Only the last extension is split off: "a.b.png" with "bfs" gives "a.b-bfs.png".
  named.replace_filename(named.stem().string() + "-" + name + named.extension().string());
  return named.string();
}
