/*
 * Writes a screenshot as a PNG, creating the folder first; an equal name overwrites the earlier
 * picture.
 */
#include "kept_screenshots.h"

#include <QDir>

namespace e2e {

bool KeepScreenshot(const QImage& shot, const QString& name) {
  const QString folder = QStringLiteral(ZANDREL_SCREENSHOT_DIR);
  return QDir().mkpath(folder) && shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace e2e
