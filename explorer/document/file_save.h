#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "files/replacing_file.h"

// How a save ended.
struct FileSaveResult {
  bool saved = false;
  QString error;          // why not, in the system's words
  bool existed = false;   // something was there before
  // The destination is no regular file (a folder, a device, a pipe): it was
  // refused before anything was written.
  bool refused = false;
  // The folder took no new file, so the file was written over in place
  // rather than through a temporary file: a failure may have cut it short.
  bool inPlace = false;
};

// How the explorer writes its files (CReplacingFile): a destination that
// is no regular file is refused untouched, and where the folder takes no
// new file but the file itself may be written, a document written at once
// is written over in place. A file written over a long time (an
// animation) is not: a cancel or a failure half-way must leave the old
// file whole.
enum class SaveKind : std::uint8_t { kAtOnce, kStreamed };
[[nodiscard]] CReplacingFile ExplorerFile(const QString& path, SaveKind kind);

// What became of a write through `file`, that `saved` or not, in the
// explorer's words.
[[nodiscard]] FileSaveResult SaveResultOf(const CReplacingFile& file, bool saved);

// Writes `bytes` to `path` whole or not at all, as ExplorerFile says: a
// failure at any point leaves the file that was there as it was; through a
// symbolic link it writes the link's target and keeps the link; the new
// file has the old one's permissions and reaches the disk before it takes
// the old one's place.
[[nodiscard]] FileSaveResult SaveFileSafely(const QString& path, const QByteArray& bytes);

// The box's text for a write to `path` that failed: why, and what was left.
[[nodiscard]] QString SaveFailureText(const QString& path, const FileSaveResult& result);

// The name pattern of the temporaries SaveFileSafely writes for a target
// named `fileName`.
[[nodiscard]] QString SaveTemporaryPattern(const QString& fileName);
