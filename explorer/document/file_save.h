#pragma once

#include <QByteArray>
#include <QString>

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

// The file a save to `path` writes: `path` itself, or where its chain of
// symbolic links ends, which need not exist yet; empty when the chain
// never ends.
[[nodiscard]] QString SaveTarget(const QString& path);

// Writes `bytes` to `path` so that a failure at any point leaves the file
// that was there as it was. Through a symbolic link it writes the link's
// target and keeps the link. It refuses a destination that is there and is
// no regular file. The bytes go to a temporary file beside the target,
// which gets the old file's permissions (and its owner and group, where
// the system lets this user give them), is synced to the disk and closed,
// and only then is renamed over the target. Where the folder takes no new
// file but the file itself may be written, it writes the file in place
// instead, as an editor's direct-write fallback does. Temporaries that an
// earlier save left behind, when it was killed half-way, go first.
[[nodiscard]] FileSaveResult SaveFileSafely(const QString& path, const QByteArray& bytes);

// The name pattern of the temporaries SaveFileSafely writes for a target
// named `fileName`, which it alone writes: dot, the name,
// ".zandrel-saving-" and six letters or digits.
[[nodiscard]] QString SaveTemporaryPattern(const QString& fileName);
