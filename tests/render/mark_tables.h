#pragma once

// The marks as tables of pixels: where in a tile a mark's pixels lie and
// what colour each has, worked out from the mark's geometry and colours,
// never read back from the code that draws it. The pictures of the path
// command and of Export Image, the explorer's view and the legends check
// their marks against the same tables, so that every one of them shows the
// same look.

#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

namespace mark_tables {

struct MarkPixel {
  QPoint at;  // in the tile, from its top-left corner
  QRgb colour;
  int tolerance = 0;  // per channel
};
using MarkTable = std::vector<MarkPixel>;

// Tints are blended over the tile, s × a + d × (1 − a); Qt's blending
// rounds within a step of that.
inline constexpr int kBlendRounding = 1;

// Pixels clear of the path, which runs through a tile's centre row and
// column (8) and its diagonals, and past its corners: two inside the tile's
// frame, one on it.
inline constexpr QPoint kInside(1, 4);
inline constexpr QPoint kInsideLow(14, 11);
inline constexpr QPoint kEdge(0, 4);

// The floor and the tints over it. CLOSED is (30, 100, 235) at alpha 120:
// over 204, 30 × 120/255 + 204 × 135/255 = 122.1, 155.1 and 218.6; over
// white 149.1, 182.1, 245.6. OPEN is (255, 150, 0) at alpha 160: over 204,
// 236.0, 170.1, 76.0; over white 255, 189.1, 95.
inline const QRgb kFloor = qRgb(204, 204, 204);
inline const QRgb kFloorEdge = qRgb(255, 255, 255);
inline const QRgb kClosedFloor = qRgb(122, 155, 219);
inline const QRgb kClosedEdge = qRgb(149, 182, 246);
inline const QRgb kOpenFloor = qRgb(236, 170, 76);
inline const QRgb kOpenEdge = qRgb(255, 189, 95);
// A tile jump point search scanned: (120, 120, 120) at alpha 70, over 204
// 120 × 70/255 + 204 × 185/255 = 180.9; over white 217.9.
inline const QRgb kScannedFloor = qRgb(181, 181, 181);
inline const QRgb kScannedEdge = qRgb(218, 218, 218);

// A two-ended search's lists from the start's end. CLOSED is (0, 160, 140)
// at alpha 130: over 204, 204 × 125/255 = 100.0, 160 × 130/255 + 100.0 =
// 181.6 and 171.4; over white 125.0, 206.6, 196.4. OPEN is (230, 60, 150)
// at alpha 150: over 204, 219.3, 119.3, 172.2; over white 240.3, 140.3,
// 193.2.
inline const QRgb kStartSideClosedFloor = qRgb(100, 182, 171);
inline const QRgb kStartSideClosedEdge = qRgb(125, 207, 196);
inline const QRgb kStartSideOpenFloor = qRgb(219, 119, 172);
inline const QRgb kStartSideOpenEdge = qRgb(240, 140, 193);

// A floor tile under a list's tint.
inline MarkTable Tinted(QRgb inside, QRgb edge) {
  return {{kInside, inside, kBlendRounding}, {kInsideLow, inside, kBlendRounding}, {kEdge, edge, kBlendRounding}};
}

// A floor tile both ends of a two-ended search reached: the destination's
// side's tint on the left half, columns 0 to 7, the start's on the right.
inline MarkTable TintedInHalves(QRgb leftInside, QRgb leftEdge, QRgb rightInside) {
  return {{kInside, leftInside, kBlendRounding},
          {kEdge, leftEdge, kBlendRounding},
          {{11, 1}, rightInside, kBlendRounding},
          {kInsideLow, rightInside, kBlendRounding}};
}

// The legends' path sample: a black line along the centre row.
inline MarkTable PathSample() {
  const QRgb black = qRgb(0, 0, 0);
  return {{{0, 8}, black}, {{7, 8}, black}, {{15, 8}, black}, {kInside, kFloor}, {{8, 12}, kFloor}, {kEdge, kFloorEdge}};
}

// Whether two colours are one within `tolerance` a channel.
inline bool Near(QRgb a, QRgb b, int tolerance = kBlendRounding) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline const QRgb kStartFill = qRgb(0, 200, 0);
inline const QRgb kDestinationFill = qRgb(20, 20, 20);
inline const QRgb kMarkerEdge = qRgb(255, 255, 255);

// The end marks at 1x, centred on the tile's centre (8, 8), with a white
// edge 1.5 pixels wide. The diamond reaches 8 − 0.75 − 0.5 = 6.75 pixels
// along each axis, so its fill ends where |dx| + |dy| = 6.75 − 1.06 and its
// edge where |dx| + |dy| = 6.75 + 1.06; the disc's radius is 0.9 of that
// reach, 6.075, its fill within 5.325 and its edge out to 6.825. The
// pixels below lie wholly on one side of those bounds, or (a tolerance)
// mostly; and none lies on the tile's middle row or column or on its
// diagonals, where a path may run beneath the mark.
inline MarkTable StartMark(QRgb beneath) {
  return {
      {{4, 8}, kStartFill},   {{8, 4}, kStartFill},   {{6, 6}, kStartFill},   {{10, 10}, kStartFill},
      {{4, 5}, kStartFill},   {{11, 9}, kStartFill},  {{5, 2}, kMarkerEdge, 2}, {{10, 2}, kMarkerEdge, 2},
      {{2, 5}, kMarkerEdge, 2}, {{13, 10}, kMarkerEdge, 2}, {{5, 13}, kMarkerEdge, 2}, {{2, 1}, beneath},
      {{13, 1}, beneath},     {{1, 13}, beneath},     {{14, 12}, beneath},
  };
}

inline MarkTable DestinationMark(QRgb beneath) {
  return {
      {{5, 7}, kDestinationFill},  {{7, 4}, kDestinationFill},  {{10, 9}, kDestinationFill},
      {{9, 10}, kDestinationFill}, {{7, 1}, kMarkerEdge, 8},    {{1, 7}, kMarkerEdge, 8},
      {{7, 14}, kMarkerEdge, 8},   {{14, 7}, kMarkerEdge, 8},   {{2, 4}, beneath},
      {{4, 2}, beneath},           {{2, 1}, beneath},           {{13, 1}, beneath},
      {{1, 13}, beneath},          {{14, 12}, beneath},         {{12, 13}, beneath},
  };
}

// The same marks at 2x (a tile of 32 pixels about the centre (16, 16), the
// edge 3 pixels wide, the reach 16 − 1.5 − 0.5 = 14): the diamond's fill
// within |dx| + |dy| < 11.88 and its edge out to 16.12, the disc's fill
// within 11.1 and its edge out to 14.1. The middle, where the letter S or D
// stands, is left out.
inline MarkTable StartMarkAt2x(QRgb beneath) {
  return {
      {{16, 7}, kStartFill},   {{6, 16}, kStartFill},   {{25, 16}, kStartFill},  {{16, 25}, kStartFill},
      {{16, 3}, kMarkerEdge, 2}, {{3, 16}, kMarkerEdge, 2}, {{28, 16}, kMarkerEdge, 2}, {{16, 28}, kMarkerEdge, 2},
      {{5, 5}, beneath},       {{26, 26}, beneath},     {{26, 5}, beneath},
  };
}

inline MarkTable DestinationMarkAt2x(QRgb beneath) {
  return {
      {{16, 7}, kDestinationFill},  {{7, 16}, kDestinationFill},  {{24, 16}, kDestinationFill},
      {{16, 2}, kMarkerEdge, 2},    {{2, 16}, kMarkerEdge, 2},    {{29, 16}, kMarkerEdge, 2},
      {{10, 8}, kMarkerEdge, 2},    {{6, 6}, beneath},            {{25, 25}, beneath},
      {{25, 6}, beneath},
  };
}

// The first pixel of `table` that the tile at `topLeft` of `picture` does
// not show, in words; empty when it shows them all.
inline std::string CheckMark(const QImage& picture, QPoint topLeft, const MarkTable& table) {
  const auto text = [](QRgb c) { return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); };
  for (const MarkPixel& pixel : table) {
    const QRgb seen = picture.pixel(topLeft + pixel.at);
    if (!Near(seen, pixel.colour, pixel.tolerance)) {
      return QStringLiteral("pixel %1,%2 of the tile at %3,%4 is %5, not %6")
          .arg(pixel.at.x())
          .arg(pixel.at.y())
          .arg(topLeft.x())
          .arg(topLeft.y())
          .arg(text(seen), text(pixel.colour))
          .toStdString();
    }
  }
  return "";
}

}  // namespace mark_tables
