#pragma once

// Where in a tile a mark's pixels lie and what colour each has, for the
// tests of the pictures of a search: the colours are those the marks are
// meant to have, worked out here from the tile strip's floor (204 grey
// inside a white frame) and each mark's look; none is read back from the
// renderer.

#include <QImage>
#include <QPoint>
#include <string>
#include <vector>

namespace gui_test {

struct MarkPixel {
  QPoint at;  // in the tile
  QRgb colour;
  int tolerance = 0;  // per channel
};
using MarkTable = std::vector<MarkPixel>;

// Tints are blended over the tile, s × a + d × (1 − a); Qt's blending
// rounds within a step of that.
inline constexpr int kBlendRounding = 1;

// Pixels clear of the path, which runs through a tile's centre row and
// column (8) and its diagonals, and past its corners, and of the end
// markers (radius 5 about the centre): two inside the tile's frame, one on
// it.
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

// A floor tile under a list's tint.
[[nodiscard]] MarkTable Tinted(QRgb inside, QRgb edge);

// Whether two colours are one within a blend's rounding.
[[nodiscard]] bool Near(QRgb a, QRgb b, int tolerance = kBlendRounding);

// The first pixel of the table that the tile at `topLeft` does not show;
// empty when it shows them all.
[[nodiscard]] std::string Check(const QImage& picture, QPoint topLeft, const MarkTable& table);

}  // namespace gui_test
