#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct GifFileType;

// Writes an animated GIF frame by frame, each frame exact: every pixel has
// the colour it has in the picture, never a nearer one from a shared
// palette and never dithered. A frame is written as what changed since the
// frame before: the rectangle around the changed pixels, the unchanged ones
// in it transparent, so that the frame before shows through. Each block of
// pixels has a colour table of its own; where a frame's changes hold more
// colours than one table can, the frame is written in several blocks, one
// above the other, the first ones lasting no time. Only the frame before is
// kept, so memory stays the same however many frames there are.
class CGifWriter {
 public:
  // Takes the bytes as they are made; false when they could not be written.
  using Sink = std::function<bool(const std::uint8_t* bytes, std::size_t size)>;

  explicit CGifWriter(Sink sink);
  ~CGifWriter();
  CGifWriter(const CGifWriter&) = delete;
  CGifWriter& operator=(const CGifWriter&) = delete;

  // The screen every frame is drawn on; `loop`: the animation plays again
  // from the start, forever, where the viewer follows the usual extension.
  [[nodiscard]] bool Begin(int width, int height, bool loop);
  // A frame of the size begun with, shown for `delay` hundredths of a
  // second.
  [[nodiscard]] bool AddFrame(const QImage& frame, std::int32_t delay);
  // The end of the file.
  [[nodiscard]] bool End();

  // What went wrong, once a call has returned false.
  [[nodiscard]] const std::string& Error() const { return m_error; }

  // The blocks a frame's changes are written in, each within `changed`
  // and holding at most kMostBlockColours colours of changed pixels, in
  // order from the top; none when nothing changed. `previous` null: every
  // pixel changed.
  [[nodiscard]] static std::vector<QRect> PlanBlocks(const QImage& frame, const QImage& previous);
  // A colour table holds 256 entries; one stays free for transparency.
  static constexpr std::size_t kMostBlockColours = 255;

 private:
  [[nodiscard]] bool Fail(int error);
  // giflib's output function: the bytes to the writer's sink.
  static int OnBytes(GifFileType* gif, const unsigned char* bytes, int size);

  Sink m_sink;
  GifFileType* m_pGif = nullptr;
  QImage m_previous;
  std::vector<std::int32_t> m_ids;  // each pixel's colour in the frame being written
  bool m_bSinkFailed = false;
  std::string m_error;

};
