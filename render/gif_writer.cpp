#include "render/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

namespace {

constexpr int kColourResolution = 8;  // bits a channel
constexpr int kFewestTableEntries = 2;

// The application extension that makes viewers play the animation again:
// its name, then a sub-block of 1 and the number of plays, 0 for ever.
constexpr std::array<GifByteType, 11> kLoopName = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
constexpr std::array<GifByteType, 3> kLoopForever = {1, 0, 0};

// Compared and kept without the alpha byte, which RGB32 leaves at 0xff but
// promises nothing about.
QRgb Colour(QRgb pixel) { return pixel | 0xff000000u; }

// Which pixels of a frame differ from the frame before, and each changed
// pixel's colour as a small number, worked out once per frame: a row the
// same as before is passed over at once, and the tables of the blocks then
// look colours up in arrays, not in maps.
class CFrameChanges {
 public:
  static constexpr std::int32_t kUnchanged = -1;

  // `ids` is the writer's, kept from frame to frame: all kUnchanged, or
  // empty, between frames.
  CFrameChanges(const QImage& frame, const QImage& previous, std::vector<std::int32_t>& ids)
      : m_nWidth(frame.width()),
        m_nHeight(frame.height()),
        m_ids(ids),
        m_first(static_cast<std::size_t>(m_nHeight), 0),
        m_last(static_cast<std::size_t>(m_nHeight), -1) {
    m_ids.resize(static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight), kUnchanged);
    std::unordered_map<QRgb, std::int32_t> known;
    for (int y = 0; y < m_nHeight; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
      const QRgb* before = previous.isNull() ? nullptr : reinterpret_cast<const QRgb*>(previous.constScanLine(y));
      if (before != nullptr && std::memcmp(row, before, static_cast<std::size_t>(m_nWidth) * sizeof(QRgb)) == 0) {
        continue;
      }
      std::int32_t* out = &m_ids[Index(0, y)];
      QRgb last = 0;
      std::int32_t lastId = kUnchanged;
      for (int x = 0; x < m_nWidth; ++x) {
        const QRgb colour = Colour(row[x]);
        if (before != nullptr && colour == Colour(before[x])) continue;
        // Neighbours share colours: most pixels need no look-up.
        if (lastId == kUnchanged || colour != last) {
          const auto [at, fresh] = known.try_emplace(colour, static_cast<std::int32_t>(m_colours.size()));
          if (fresh) m_colours.push_back(colour);
          last = colour;
          lastId = at->second;
        }
        out[x] = lastId;
        if (m_last[static_cast<std::size_t>(y)] < 0) m_first[static_cast<std::size_t>(y)] = x;
        m_last[static_cast<std::size_t>(y)] = x;
      }
    }
  }

  ~CFrameChanges() {
    for (int y = 0; y < m_nHeight; ++y) {
      for (int x = First(y); x <= Last(y); ++x) m_ids[Index(x, y)] = kUnchanged;
    }
  }

  CFrameChanges(const CFrameChanges&) = delete;
  CFrameChanges& operator=(const CFrameChanges&) = delete;

  [[nodiscard]] QRect Rect() const { return {0, 0, m_nWidth, m_nHeight}; }
  [[nodiscard]] std::size_t Colours() const { return m_colours.size(); }
  [[nodiscard]] QRgb ColourOf(std::int32_t id) const { return m_colours[static_cast<std::size_t>(id)]; }
  // kUnchanged, or the pixel's colour.
  [[nodiscard]] std::int32_t IdAt(int x, int y) const { return m_ids[Index(x, y)]; }
  // The first and last changed pixel of a row; First > Last where none.
  [[nodiscard]] int First(int y) const { return m_first[static_cast<std::size_t>(y)]; }
  [[nodiscard]] int Last(int y) const { return m_last[static_cast<std::size_t>(y)]; }

  // The smallest rectangle within `area` around the pixels that changed;
  // empty when none did.
  [[nodiscard]] QRect Within(const QRect& area) const {
    int left = area.right() + 1, right = area.left() - 1, top = area.bottom() + 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      int x = std::max(area.left(), First(y));
      int end = std::min(area.right(), Last(y));
      while (x <= end && IdAt(x, y) == kUnchanged) ++x;
      if (x > end) continue;
      while (IdAt(end, y) == kUnchanged) --end;
      left = std::min(left, x);
      right = std::max(right, end);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
  }

 private:
  [[nodiscard]] std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) + static_cast<std::size_t>(x);
  }

  int m_nWidth;
  int m_nHeight;
  std::vector<std::int32_t>& m_ids;
  std::vector<int> m_first;
  std::vector<int> m_last;
  std::vector<QRgb> m_colours;
};

// Sets of a frame's colours, each set a mark: a colour is in the set when
// its entry holds the set's mark, so that starting a new set costs nothing.
class CColourMarks {
 public:
  explicit CColourMarks(std::size_t colours) : m_marks(colours, 0) {}
  // A new, empty set.
  void Clear() {
    ++m_nMark;
    m_nSize = 0;
  }
  // True when the colour was not in the set before.
  bool Insert(std::int32_t id) {
    std::uint32_t& mark = m_marks[static_cast<std::size_t>(id)];
    if (mark == m_nMark) return false;
    mark = m_nMark;
    ++m_nSize;
    return true;
  }
  [[nodiscard]] bool Contains(std::int32_t id) const { return m_marks[static_cast<std::size_t>(id)] == m_nMark; }
  [[nodiscard]] std::size_t Size() const { return m_nSize; }

 private:
  std::vector<std::uint32_t> m_marks;
  std::uint32_t m_nMark = 1;
  std::size_t m_nSize = 0;
};

struct ColourTable {
  std::vector<GifColorType> entries;
  std::vector<GifPixelType> index;  // by the frame's colour
  int transparent = NO_TRANSPARENT_COLOR;
};

// The block's colours in the order they first appear, then the transparent
// entry where some pixel did not change, padded to a power of two.
ColourTable TableOf(const CFrameChanges& changes, const QRect& block) {
  ColourTable table;
  table.index.assign(changes.Colours(), 0);
  CColourMarks seen(changes.Colours());
  bool unchanged = false;
  for (int y = block.top(); y <= block.bottom(); ++y) {
    const int first = std::max(block.left(), changes.First(y));
    const int last = std::min(block.right(), changes.Last(y));
    if (first != block.left() || last != block.right()) unchanged = true;
    for (int x = first; x <= last; ++x) {
      const std::int32_t id = changes.IdAt(x, y);
      if (id == CFrameChanges::kUnchanged) {
        unchanged = true;
      } else if (seen.Insert(id)) {
        const QRgb colour = changes.ColourOf(id);
        table.index[static_cast<std::size_t>(id)] = static_cast<GifPixelType>(table.entries.size());
        table.entries.push_back({static_cast<GifByteType>(qRed(colour)), static_cast<GifByteType>(qGreen(colour)),
                                 static_cast<GifByteType>(qBlue(colour))});
      }
    }
  }
  if (unchanged) {
    table.transparent = static_cast<int>(table.entries.size());
    table.entries.push_back({0, 0, 0});
  }
  std::size_t size = kFewestTableEntries;
  while (size < table.entries.size()) size *= 2;
  table.entries.resize(size, GifColorType{0, 0, 0});
  return table;
}

struct MapObjectFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The blocks a frame's changes are written in (CGifWriter::PlanBlocks).
std::vector<QRect> BlocksOf(const CFrameChanges& changes) {
  std::vector<QRect> blocks;
  const QRect changed = changes.Within(changes.Rect());
  if (changed.isEmpty()) return blocks;
  constexpr std::size_t kMost = CGifWriter::kMostBlockColours;
  // Bands of whole rows, each as tall as its colours allow; a row with more
  // colours than a table holds is cut into pieces along its length.
  const auto close = [&](int top, int bottom) {
    if (top > bottom) return;
    const QRect band = changes.Within(QRect(QPoint(changed.left(), top), QPoint(changed.right(), bottom)));
    if (!band.isEmpty()) blocks.push_back(band);
  };
  CColourMarks band(changes.Colours());
  CColourMarks row(changes.Colours());
  int top = changed.top();
  for (int y = changed.top(); y <= changed.bottom(); ++y) {
    row.Clear();
    std::size_t fresh = 0;
    for (int x = changes.First(y); x <= changes.Last(y); ++x) {
      const std::int32_t id = changes.IdAt(x, y);
      if (id != CFrameChanges::kUnchanged && row.Insert(id) && !band.Contains(id)) ++fresh;
    }
    if (band.Size() + fresh > kMost) {
      close(top, y - 1);
      band.Clear();
      top = y;
    }
    if (row.Size() <= kMost) {
      for (int x = changes.First(y); x <= changes.Last(y); ++x) {
        if (const std::int32_t id = changes.IdAt(x, y); id != CFrameChanges::kUnchanged) band.Insert(id);
      }
      continue;
    }
    CColourMarks piece(changes.Colours());
    int left = changes.First(y);
    for (int x = changes.First(y); x <= changes.Last(y); ++x) {
      const std::int32_t id = changes.IdAt(x, y);
      if (id == CFrameChanges::kUnchanged) continue;
      if (!piece.Contains(id) && piece.Size() == kMost) {
        blocks.push_back(changes.Within(QRect(QPoint(left, y), QPoint(x - 1, y))));
        piece.Clear();
        left = x;
      }
      piece.Insert(id);
    }
    blocks.push_back(changes.Within(QRect(QPoint(left, y), QPoint(changes.Last(y), y))));
    top = y + 1;
  }
  close(top, changed.bottom());
  return blocks;
}

// One block: its control extension (the delay, the transparent entry, the
// pixels left in place for the next frame), its colour table and its
// pixels. Returns giflib's error, or E_GIF_SUCCEEDED.
int PutBlock(GifFileType* gif, const CFrameChanges& changes, const QRect& block, std::int32_t delay) {
  const ColourTable table = TableOf(changes, block);
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delay;
  control.TransparentColor = table.transparent;
  std::array<GifByteType, 4> extension{};
  EGifGCBToExtension(&control, extension.data());
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()), extension.data()) ==
      GIF_ERROR) {
    return gif->Error;
  }
  const std::unique_ptr<ColorMapObject, MapObjectFree> map(
      GifMakeMapObject(static_cast<int>(table.entries.size()), table.entries.data()));
  if (map == nullptr) return E_GIF_ERR_NOT_ENOUGH_MEM;
  if (EGifPutImageDesc(gif, block.left(), block.top(), block.width(), block.height(), false, map.get()) == GIF_ERROR) {
    return gif->Error;
  }
  std::vector<GifPixelType> line(static_cast<std::size_t>(block.width()));
  for (int y = block.top(); y <= block.bottom(); ++y) {
    for (int x = block.left(); x <= block.right(); ++x) {
      const std::int32_t id = changes.IdAt(x, y);
      line[static_cast<std::size_t>(x - block.left())] = id == CFrameChanges::kUnchanged
                                                            ? static_cast<GifPixelType>(table.transparent)
                                                            : table.index[static_cast<std::size_t>(id)];
    }
    if (EGifPutLine(gif, line.data(), block.width()) == GIF_ERROR) return gif->Error;
  }
  return E_GIF_SUCCEEDED;
}

}  // namespace

CGifWriter::CGifWriter(Sink sink) : m_sink(std::move(sink)) {}

CGifWriter::~CGifWriter() {
  // A writer given up on still hands its memory back; what it writes then
  // goes nowhere that counts.
  if (m_pGif != nullptr) {
    m_bSinkFailed = true;
    int error = 0;
    EGifCloseFile(m_pGif, &error);
  }
}

int CGifWriter::OnBytes(GifFileType* gif, const unsigned char* bytes, int size) {
  auto* writer = static_cast<CGifWriter*>(gif->UserData);
  if (writer->m_bSinkFailed || size < 0 || !writer->m_sink(bytes, static_cast<std::size_t>(size))) {
    writer->m_bSinkFailed = true;
    return 0;
  }
  return size;
}

bool CGifWriter::Fail(int error) {
  if (m_error.empty()) {
    const char* text = GifErrorString(error);
    m_error = text != nullptr ? text : "the GIF could not be written";
  }
  return false;
}

bool CGifWriter::Begin(int width, int height, bool loop) {
  int error = 0;
  m_pGif = EGifOpen(this, &CGifWriter::OnBytes, &error);
  if (m_pGif == nullptr) return Fail(error);
  // Transparency, delays and the loop need the 1989 version.
  EGifSetGifVersion(m_pGif, true);
  if (EGifPutScreenDesc(m_pGif, width, height, kColourResolution, 0, nullptr) == GIF_ERROR) {
    return Fail(m_pGif->Error);
  }
  if (loop && (EGifPutExtensionLeader(m_pGif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
               EGifPutExtensionBlock(m_pGif, static_cast<int>(kLoopName.size()), kLoopName.data()) == GIF_ERROR ||
               EGifPutExtensionBlock(m_pGif, static_cast<int>(kLoopForever.size()), kLoopForever.data()) ==
                   GIF_ERROR ||
               EGifPutExtensionTrailer(m_pGif) == GIF_ERROR)) {
    return Fail(m_pGif->Error);
  }
  return true;
}

std::vector<QRect> CGifWriter::PlanBlocks(const QImage& frame, const QImage& previous) {
  std::vector<std::int32_t> ids;
  return BlocksOf(CFrameChanges(frame, previous, ids));
}

bool CGifWriter::AddFrame(const QImage& frame, std::int32_t delay) {
  if (m_pGif == nullptr) return false;
  const QImage pixels = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
  const CFrameChanges changes(pixels, m_previous, m_ids);
  std::vector<QRect> blocks = BlocksOf(changes);
  // A frame like the one before still takes its time: one transparent pixel.
  if (blocks.empty()) blocks.push_back(QRect(0, 0, 1, 1));
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // The blocks of one frame follow one another at once; the last one waits.
    if (const int error = PutBlock(m_pGif, changes, blocks[i], i + 1 == blocks.size() ? delay : 0);
        error != E_GIF_SUCCEEDED) {
      return Fail(error);
    }
  }
  m_previous = pixels;
  return true;
}

bool CGifWriter::End() {
  if (m_pGif == nullptr) return false;
  int error = 0;
  GifFileType* gif = std::exchange(m_pGif, nullptr);
  if (EGifCloseFile(gif, &error) == GIF_ERROR || m_bSinkFailed) return Fail(error ? error : E_GIF_ERR_WRITE_FAILED);
  return true;
}
