/*
 * Judges screenshots by their pixels: compares a painted map with its tile colours, locates the
 * map or the client area, and picks out changed pixels, lines of dark text and red areas. The
 * functions share no state. FindMap tries a few probe pixels first and leaves the full comparison
 * to MapDifferences. ChangedPixels, InkLines and RedArea do not check bounds, so their area must
 * lie inside the image.
 */
#include "screen_checks.h"

#include <algorithm>
#include <sstream>

namespace e2e {
namespace {

constexpr int kInkLevel = 110;

bool IsStrongRed(QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

}  // namespace

// Judges brightness, not hue: pure red has a qGray of 87 and counts as ink too, so a search for
// text must leave the red icon out of its area.
bool IsInk(QRgb pixel) { return qGray(pixel) < kInkLevel; }

// Walks device pixels and maps each back to a client pixel: at scale 2, device column 33 belongs
// to client column 16. Stops once `limit` differences are found; a limit of 0 is never met and so
// returns them all.
std::vector<std::string> MapDifferences(const QImage& shot, QPoint origin, const MapValues& values,
                                        int limit, int scale) {
  std::vector<std::string> found;
  for (int y = 0; y < kMapHeight * scale; ++y) {
    for (int x = 0; x < kMapWidth * scale; ++x) {
      const QPoint pixel(x / scale, y / scale);
      const Cell cell{pixel.x() / kTile, pixel.y() / kTile};
      const QRgb expected = TilePixel(ValueAt(values, cell), pixel.x() % kTile, pixel.y() % kTile);
      const QPoint at = origin + QPoint(x, y);
      // A place off the image reads as 0, fully transparent, which differs from every opaque
      // colour.
      const QRgb seen = shot.valid(at) ? shot.pixel(at) : 0;
      if (seen == expected) continue;
      std::ostringstream text;
      text << "screen pixel " << Describe(QPoint(x, y)) << " of client pixel " << Describe(pixel)
           << " in cell " << Describe(QPoint(cell.column, cell.row)) << " of value " << ValueAt(values, cell)
           << " is " << std::hex << seen << ", expected " << expected;
      found.push_back(text.str());
      if (static_cast<int>(found.size()) == limit) return found;
    }
  }
  return found;
}

std::optional<QPoint> FindMap(const QImage& shot, const MapValues& values, int scale) {
  // A few pixels far apart rule out almost every place cheaply: the corners
  // of the map and the middle of its first and last tiles.
  const QPoint probes[] = {{0, 0}, {kMapWidth - 1, kMapHeight - 1}, {kTile / 2, kTile / 2},
                           {kMapWidth - kTile / 2, kMapHeight - kTile / 2}, {kMapWidth - 1, 0}, {0, kMapHeight - 1}};
  for (int y = 0; y + kMapHeight * scale <= shot.height(); ++y) {
    for (int x = 0; x + kMapWidth * scale <= shot.width(); ++x) {
      const QPoint origin(x, y);
      bool likely = true;
      for (const QPoint& p : probes) {
        const Cell cell{p.x() / kTile, p.y() / kTile};
        likely = likely && shot.pixel(origin + p * scale) ==
                               TilePixel(ValueAt(values, cell), p.x() % kTile, p.y() % kTile);
      }
      // The probes look at one device pixel each; a limit of 1 makes the full comparison stop at
      // its first mismatch.
      if (likely && MapDifferences(shot, origin, values, 1, scale).empty()) return origin;
    }
  }
  return std::nullopt;
}

// Looks down the window's rightmost column, which must lie at least about a tile right of the map
// so that the client area shows plain white there.
std::optional<int> ClientTop(const QImage& shot, const QRect& window) {
  const int x = window.right();
  if (x - window.left() < kMapWidth + kTile || !shot.valid(x, window.bottom())) return std::nullopt;
  int whiteRun = 0;
  for (int y = window.top(); y <= window.bottom(); ++y) {
    whiteRun = shot.pixel(x, y) == kWhite ? whiteRun + 1 : 0;
    // A run of a tile's height rules out a stray white pixel in the menu bar.
    if (whiteRun == kTile) {
      // The run ends at y, so its first row is counted back: a run of 16 rows ending at row 45
      // began at row 30.
      const int top = y - kTile + 1;
      // White from the window's very top leaves no room for a menu bar, so this gives nothing and
      // a waiting caller tries the next screenshot.
      return top > window.top() ? std::optional<int>(top) : std::nullopt;
    }
  }
  return std::nullopt;
}

std::vector<QPoint> ChangedPixels(const QImage& before, const QImage& after, const QRect& area) {
  std::vector<QPoint> changed;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) changed.emplace_back(x, y);
  return changed;
}

// Joins neighbouring rows that hold ink into one rectangle; a row without ink ends the line. Ink
// in rows 10 to 12 and in row 15 gives two rectangles, 3 and 1 pixels high.
std::vector<QRect> InkLines(const QImage& shot, const QRect& area) {
  std::vector<QRect> lines;
  bool inLine = false;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    // Starting past the opposite edges keeps right below left until a first ink pixel is met.
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!IsInk(shot.pixel(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    const bool ink = right >= left;
    const QRect row(QPoint(left, y), QPoint(right, y));
    if (ink) {
      if (inLine)
        lines.back() |= row;
      else
        lines.push_back(row);
    }
    inLine = ink;
  }
  return lines;
}

// The smallest rectangle around all strong red pixels, so separate red spots end up in one. A
// single pixel gives a 1x1 rectangle; only an area without red gives nothing.
std::optional<QRect> RedArea(const QImage& shot, const QRect& area) {
  QRect red;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (IsStrongRed(shot.pixel(x, y))) red |= QRect(x, y, 1, 1);
  return red.isNull() ? std::nullopt : std::optional<QRect>(red);
}

std::string Describe(QPoint point) {
  std::ostringstream text;
  text << '(' << point.x() << ", " << point.y() << ')';
  return text.str();
}

std::string Describe(const QRect& rect) {
  std::ostringstream text;
  text << rect.width() << 'x' << rect.height() << '+' << rect.x() << '+' << rect.y();
  return text.str();
}

}  // namespace e2e
