#pragma once

#include <QByteArray>
#include <QString>

#include "map/map_file.h"
#include "explorer/document/map_tiles.h"

struct MapOpenResult {
  bool opened = false;
  QString error;       // why the file could not be read
  MapTiles values{};  // tiles the file did not supply are floor
  MapReadReport report;
  QString unread;  // what of the file the reading left behind; empty when it took it all
};

// Reads a map with the window program's own reader.
[[nodiscard]] MapOpenResult OpenMapFile(const QString& path);

// What a reading left out, for the status bar: an empty text when the file
// gave every tile and nothing was skipped.
[[nodiscard]] QString DescribeReading(const MapReadReport& report, const QString& fileName);

// The map as the file holds it: 30 lines of 40 digits.
[[nodiscard]] QByteArray MapFileText(const MapTiles& values);

struct MapSaveResult {
  bool saved = false;
  QString error;        // why not
  bool existed = false;  // a file was there before
  // The folder took no new file, so the file was written over in place
  // rather than through a temporary file: a failure may have cut it short.
  bool inPlace = false;
};

// Writes a temporary file beside `path` and renames it over `path` only
// once everything is written. Where the folder takes no new file but the
// file itself may be written, writes the file in place instead, as
// QSaveFile's direct-write fallback does. Temporaries that an earlier save
// left behind, when it was killed half-way, go first.
[[nodiscard]] MapSaveResult SaveMapFile(const QString& path, const MapTiles& values);

// The name pattern of the temporaries SaveMapFile writes for `fileName`,
// which it alone writes: dot, the name, ".zandrel-saving-" and six letters.
[[nodiscard]] QString SaveTemporaryPattern(const QString& fileName);
