#pragma once

// Screenshots kept for a person to look at after the tests, all in the
// build's screenshot folder.

#include <QImage>
#include <QString>

namespace e2e {

// Saves `shot` as `name`.png in the folder; whether it could.
[[nodiscard]] bool KeepScreenshot(const QImage& shot, const QString& name);

}  // namespace e2e
