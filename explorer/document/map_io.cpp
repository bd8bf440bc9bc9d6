/*
 * Turns map files into tiles and back. Opening runs ReadMapFile, then looks at the file again for
 * what lies beyond the point where the reading stopped; DescribeReading puts the same report into
 * words. Saving goes the other way through MapFileText, and MapFromFileText accepts only text in
 * exactly that form.
 */
#include "explorer/document/map_io.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <filesystem>

namespace {

constexpr qint64 kTailChunk = 1 << 16;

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

bool IsLayout(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// What of the file lies beyond where the reading stopped, other than line
// ends after a full map.
QString UnreadPart(const QString& path, const MapReadReport& report) {
  if (report.end == MapReadEnd::kEndOfFile) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const qint64 rest = file.size() - report.endOffset;
  if (rest <= 0) return {};
  // Spaces, tabs and line ends may follow a full map without a note. One other byte is enough to
  // report the rest, and the count then takes in the blanks too: a newline and an X give 2 bytes.
  if (report.end == MapReadEnd::kFull) {
    if (!file.seek(report.endOffset)) return {};
    bool more = false;
    while (!more && !file.atEnd()) {
      const QByteArray chunk = file.read(kTailChunk);
      if (chunk.isEmpty()) break;
      more = std::any_of(chunk.begin(), chunk.end(), [](char c) { return !IsLayout(c); });
    }
    if (!more) return {};
  }
  return rest == 1 ? QObject::tr("1 byte after offset %1 was not read").arg(report.endOffset)
                   : QObject::tr("%1 bytes after offset %2 were not read").arg(rest).arg(report.endOffset);
}

}  // namespace

MapOpenResult OpenMapFile(const QString& path) {
  MapOpenResult result;
  // encodeName gives the bytes Qt itself uses for file names, so the reader and the QFile in
  // UnreadPart open the same path.
  result.report = ReadMapFile(std::filesystem::path(QFile::encodeName(path).toStdString()), result.values.data());
  result.opened = result.report.opened;
  result.error = QString::fromStdString(result.report.error);
  if (result.opened) result.unread = UnreadPart(path, result.report);
  return result;
}

QString DescribeReading(const MapReadReport& report, const QString& fileName) {
  QStringList notes;
  if (report.digits < kMapFileCells) {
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
      // A value must lie from 0 to 9 to give a digit; 10 would give a colon, which MapFromFileText
      // refuses.
      text += static_cast<char>('0' + values[MapIndexOf({column, row})]);
    }
    text += '\n';
  }
  return text;
}

std::optional<MapTiles> MapFromFileText(const QByteArray& text) {
  // The exact size, 41 bytes for each of 30 rows or 1230 in all, keeps the indexes below within
  // the text.
  if (text.size() != (kMapColumns + 1) * kMapRows) return std::nullopt;
  MapTiles values{};
  qsizetype at = 0;
  for (int row = 0; row < kMapRows; ++row) {
    for (int column = 0; column < kMapColumns; ++column, ++at) {
      const char digit = text[at];
      if (digit < '0' || digit > '9') return std::nullopt;
      values[MapIndexOf({column, row})] = digit - '0';
    }
    // After a row's 40 digits the index stands on the line end; the increment takes it to the next
    // row, from 40 to 41 after the first.
    if (text[at++] != '\n') return std::nullopt;
  }
  return values;
}

FileSaveResult SaveMapFile(const QString& path, const MapTiles& values) {
  return SaveFileSafely(path, MapFileText(values));
}
