#pragma once

// Reading screenshots: the painted map, pixels that changed, and lines of
// text in a box.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "test_map_qt.h"
#include "tests/support/maps/bundled_map.h"
#include "tests/support/maps/known_maps.h"

namespace e2e {

// The test maps as the tests from outside see them: in the screen's pixels.
using test_map::BundledMap;
using test_map::BundledMapPath;
using test_map::Cell;
using test_map::CentrePoint;
using test_map::kBlack;
using test_map::kMapHeight;
using test_map::kMapWidth;
using test_map::kTile;
using test_map::kWhite;
using test_map::MapValues;
using test_map::OpenMap;
using test_map::TilePixel;
using test_map::ValueAt;

// The first `limit` pixels of the map area at `origin` that do not show the
// map's tiles, described; empty when the whole map shows as it should. On a
// desktop scaled by `scale` every pixel of a tile is a square of that many
// screen pixels each way.
[[nodiscard]] std::vector<std::string> MapDifferences(const QImage& shot, QPoint origin,
                                                      const MapValues& values, int limit = 5,
                                                      int scale = 1);

// Where on the screen the whole map shows, pixel for pixel, at `scale`:
// the screen position of its top-left pixel; nothing when it shows nowhere.
// For screens whose windows the test cannot ask about.
[[nodiscard]] std::optional<QPoint> FindMap(const QImage& shot, const MapValues& values, int scale = 1);

// The top of a window's client area: the first row of window colour below
// the menu bar, read down the window's last column. That column lies right
// of the map, where the client area shows nothing but window colour, so the
// row does not depend on what is painted. Nothing when no such row is seen
// (not painted yet, or no room right of the map).
[[nodiscard]] std::optional<int> ClientTop(const QImage& shot, const QRect& window);

// The pixels of `area` that differ between two screenshots.
[[nodiscard]] std::vector<QPoint> ChangedPixels(const QImage& before, const QImage& after,
                                                const QRect& area);

// Text is drawn dark on a light box: the core of a glyph's strokes is ink,
// its anti-aliased edges are not.
[[nodiscard]] bool IsInk(QRgb pixel);

// The runs of rows of `area` in which ink occurs, top to bottom, each with
// the extent of its ink: lines of text, and the borders of buttons.
[[nodiscard]] std::vector<QRect> InkLines(const QImage& shot, const QRect& area);

// Where in `area` a strong red shows, as in the error icon; nothing when
// it does not.
[[nodiscard]] std::optional<QRect> RedArea(const QImage& shot, const QRect& area);

[[nodiscard]] std::string Describe(QPoint point);
[[nodiscard]] std::string Describe(const QRect& rect);

}  // namespace e2e
