/*
 * Moves a tile map between a file and the editor's array, and words what a reading left out.
 * Opening lets ReadMapFile fill the result's values in place and keeps its report, which
 * DescribeReading can turn into a status text. Saving builds the whole text in memory first, then
 * writes it through a QSaveFile, so the target is replaced only at the commit.
 */
#include "map_io.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <filesystem>

namespace {

// Empty for kFull, since DescribeReading asks for a reason only when digits are missing.
QString WhatEnded(const MapReadReport& report) {
  switch (report.end) {
    case MapReadEnd::kZeroByte:
      return QObject::tr("a zero byte at offset %1 ended the reading").arg(report.endOffset);
    case MapReadEnd::kHighByte:
      return QObject::tr("a byte above 0x7F at offset %1 ended the reading").arg(report.endOffset);
    case MapReadEnd::kEndOfFile:
      return QObject::tr("the file ended");
    case MapReadEnd::kFull:
      break;
  }
  return {};
}

}  // namespace

MapOpenResult OpenMapFile(const QString& path) {
  MapOpenResult result;
  result.report = ReadMapFile(std::filesystem::path(QFile::encodeName(path).toStdString()), result.values.data());
  result.opened = result.report.opened;
  result.error = QString::fromStdString(result.report.error);
  return result;
}

QString DescribeReading(const MapReadReport& report, const QString& fileName) {
  QStringList notes;
  if (report.digits < kMapFileCells) {
    // With 1200 cells, 1199 digits leave 1 and "the last cell"; 1150 leave "the other 50 cells".
    const std::int32_t missing = kMapFileCells - report.digits;
    notes << WhatEnded(report)
          << (missing == 1 ? QObject::tr("the last cell is floor")
                           : QObject::tr("the other %1 cells are floor").arg(missing));
  }
  if (report.ignored > 0) {
    notes << (report.ignored == 1 ? QObject::tr("1 byte that is no digit was skipped")
                                  : QObject::tr("%1 bytes that are no digits were skipped").arg(report.ignored));
  }
  if (notes.isEmpty()) return {};
  return QObject::tr("%1: read %2 of %3 digits: %4.")
      .arg(fileName)
      .arg(report.digits)
      .arg(kMapFileCells)
      .arg(notes.join(QStringLiteral("; ")));
}

QByteArray MapFileText(const MapTiles& values) {
  QByteArray text;
  text.reserve((kMapColumns + 1) * kMapRows);
  for (int row = 0; row < kMapRows; ++row) {
    for (int column = 0; column < kMapColumns; ++column) {
      // Gives a digit only for values 0 to 9: 7 becomes '7', but 10 would become ':'.
      text += static_cast<char>('0' + values[IndexOf({column, row})]);
    }
    text += '\n';
  }
  return text;
}

MapSaveResult SaveMapFile(const QString& path, const MapTiles& values) {
  QSaveFile file(path);
  // Unbuffered: a buffered file's last write happens inside commit(), which
  // then renames a short file over the old one all the same.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {false, file.errorString()};
  const QByteArray text = MapFileText(values);
  // A short write is not an error yet; writing the rest tells why it stopped.
  for (qint64 done = 0; done < text.size();) {
    const qint64 written = file.write(text.constData() + done, text.size() - done);
    // Zero counts as failure too, or the loop would spin without progress. The error text is taken
    // before cancelWriting(), so that it tells of the write.
    if (written <= 0) {
      const QString error = file.errorString();
      file.cancelWriting();
      return {false, error};
    }
    done += written;
  }
  if (!file.commit()) return {false, file.errorString()};
  return {true, {}};
}
