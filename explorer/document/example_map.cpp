#include "explorer/document/example_map.h"

#include <QDir>
#include <QFileInfo>

#include "map/map_file.h"

QString ExampleMapPath(const QString& programFolder) {
  const QDir folder(programFolder);
  // ZANDREL_DATA_FROM_BIN: the installed data folder, relative to the
  // installed bin folder.
  for (const QString& place : {QStringLiteral(ZANDREL_DATA_FROM_BIN), QStringLiteral("../data")}) {
    const QFileInfo candidate(folder.filePath(place + QLatin1Char('/') + QLatin1String(kMapFileName)));
    if (candidate.isFile()) return candidate.canonicalFilePath();
  }
  return {};
}
