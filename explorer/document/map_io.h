#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "explorer/document/file_save.h"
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
// The map back from MapFileText's text; nothing for any other text.
[[nodiscard]] std::optional<MapTiles> MapFromFileText(const QByteArray& text);

// Writes the map with SaveFileSafely: a failure leaves the file that was there.
[[nodiscard]] FileSaveResult SaveMapFile(const QString& path, const MapTiles& values);
