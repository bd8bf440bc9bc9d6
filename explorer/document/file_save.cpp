/*
 * Saves a document through CReplacingFile and puts the outcome into words for the user.
 * SaveFileSafely runs the whole path: ExplorerFile sets the policy, WriteAtOnce writes, and
 * SaveResultOf reads the file object's state afterwards. A streamed write can use the first and
 * last steps round its own writing. SaveFailureText then joins the reason with what was left on
 * disk.
 */
#include "explorer/document/file_save.h"

#include <QDir>
#include <QFile>
#include <QObject>

namespace {

// What a destination that is there but is no regular file is, for the refusal.
QString WhatItIs(Refusal refusal) {
  switch (refusal) {
    case Refusal::kFolder:
      return QObject::tr("it is a folder");
    case Refusal::kDevice:
      return QObject::tr("it is a device, not a regular file");
    case Refusal::kPipe:
      return QObject::tr("it is a pipe (FIFO), not a regular file");
    case Refusal::kSocket:
      return QObject::tr("it is a socket, not a regular file");
    case Refusal::kNoName:
      return QObject::tr("it is an open file whose name is gone");
    case Refusal::kOtherKind:
    // Endless links don't get here: SaveResultOf leaves them to the system's own message.
    case Refusal::kEndlessLinks:
    case Refusal::kNone:
      break;
  }
  return QObject::tr("it is not a regular file");
}

// What a failed write left of the file.
QString WhatWasKept(const FileSaveResult& result) {
  // Tested first, because a file written over in place also existed before, and saying it was left
  // as it was would be false.
  if (result.inPlace) return QObject::tr("It was being written over in place and may now be incomplete.");
  if (result.refused) return QObject::tr("Nothing was written to it.");
  if (result.existed) return QObject::tr("The file that was there is left as it was.");
  return QObject::tr("No file was made.");
}

}  // namespace

CReplacingFile ExplorerFile(const QString& path, SaveKind kind) {
  const ClosedFolder closed = kind == SaveKind::kAtOnce ? ClosedFolder::kWriteInPlace : ClosedFolder::kFail;
  return CReplacingFile(QFile::encodeName(path).toStdString(), {SpecialDestination::kRefuse, closed});
}

FileSaveResult SaveResultOf(const CReplacingFile& file, bool saved) {
  const Refusal refused = file.Refused();
  FileSaveResult result{saved, {}, file.Existed(), refused != Refusal::kNone, file.InPlace()};
  // A successful save returns here with `error` empty.
  if (saved) return result;
  // A chain of links that never ends has the system's own words.
  if (result.refused && refused != Refusal::kEndlessLinks) {
    result.error = WhatItIs(refused);
  } else if (file.Error() != 0) {
    // With an error number of 0 there is no reason to quote, and `error` stays empty.
    result.error = QString::fromLocal8Bit(file.Reason());
  }
  return result;
}

FileSaveResult SaveFileSafely(const QString& path, const QByteArray& bytes) {
  CReplacingFile file = ExplorerFile(path, SaveKind::kAtOnce);
  return SaveResultOf(file, file.WriteAtOnce(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString SaveFailureText(const QString& path, const FileSaveResult& result) {
  return QObject::tr("%1 cannot be written: %2.\n%3")
      .arg(QDir::toNativeSeparators(path), result.error, WhatWasKept(result));
}

QString SaveTemporaryPattern(const QString& fileName) {
  return QFile::decodeName(ReplacingTemporaryPattern(QFile::encodeName(fileName).toStdString()).c_str());
}
