#pragma once

// Framework-internal: bitmap resources read and converted once per process.

#include <QImage>

// The image at `path` in the display's format, null when it cannot be read.
// Read on the first call for a path; later calls share those pixels, and a
// caller that draws on its image gets a copy of its own (QImage copies on
// write), so no caller ever sees another's drawing.
[[nodiscard]] QImage CachedDisplayImage(const char* path);
