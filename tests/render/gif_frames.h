#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An animated GIF as giflib's own decoder reads it, with its frames put
// together here as a viewer shows them: each block of pixels drawn over
// the picture so far, its transparent pixels letting it through, and a
// frame ending at the first block that waits. Nothing of the encoder is
// used, so that its faults show.
struct GifFrames {
  bool read = false;
  std::string error;
  QSize screen;
  std::optional<int> loops;  // the plays the loop extension asks for, 0 for ever; none without it
  std::vector<QImage> frames;   // RGB32
  std::vector<int> delays;      // each frame's, in hundredths of a second
  int blocks = 0;
  bool everyBlockKept = true;   // every block left in place for the next (disposal 1)
  bool everyTableLocal = true;  // every block with a colour table of its own, and no global one
  // Every colour any table holds, transparent entries and padding aside.
  std::vector<QRgb> tableColours;
};

[[nodiscard]] GifFrames ReadGifFrames(const std::string& path);
