#pragma once

#include <QByteArray>
#include <QString>

#include "map/map_file.h"
#include "map_tiles.h"

struct MapOpenResult {
  bool opened = false;
  QString error;       // why the file could not be read
  MapTiles values{};  // cells the file did not supply are floor
  MapReadReport report;
};

// Reads a map with the window program's own reader.
[[nodiscard]] MapOpenResult OpenMapFile(const QString& path);

// What a reading left out, for the status bar: an empty text when the file
// gave every cell and nothing was skipped.
[[nodiscard]] QString DescribeReading(const MapReadReport& report, const QString& fileName);

// The map as the file holds it: 30 lines of 40 digits.
[[nodiscard]] QByteArray MapFileText(const MapTiles& values);

struct MapSaveResult {
  bool saved = false;
  QString error;  // why not; the file that was there is left as it was
};

// Writes to a temporary file beside `path` and renames it over `path` only
// once everything is written.
[[nodiscard]] MapSaveResult SaveMapFile(const QString& path, const MapTiles& values);
