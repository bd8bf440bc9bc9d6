#pragma once

#include <QImage>

// The window program's tile strip in the format of its surface (RGB32),
// loaded once. Null when the compiled-in asset cannot be read.
[[nodiscard]] const QImage& TileStrip();
