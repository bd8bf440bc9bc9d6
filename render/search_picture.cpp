#include "render/search_picture.h"

#include <QPen>

#include "pathfinder/map_geometry.h"
#include "render/figures_strip.h"
#include "render/layer_marks.h"
#include "render/layer_style.h"

namespace {

constexpr int kTile = kTileSize;

QPoint TopLeftOf(std::int32_t cell) { return {TileOfCell(cell).column * kTile, TileOfCell(cell).row * kTile}; }

void DrawCellLayers(QPainter& painter, const CSearchCellRecorder& cells) {
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (!IsMapCell(cell)) {
      continue;
    }
    const NodeList list = cells.ListOf(cell);
    if (list != NodeList::kNone) {
      TintTile(painter, TopLeftOf(cell),
               list == NodeList::kClosed ? layer_style::kClosedTint : layer_style::kOpenTint);
    }
    if (cells.FellByPropagation(cell)) {
      FrameTile(painter, TopLeftOf(cell));
    }
  }
}

void DrawEnd(QPainter& painter, std::int32_t cell, EndMark mark) {
  if (IsMapCell(cell)) {
    PaintEndMark(painter, mark, TileCentreAt(TopLeftOf(cell)));
  }
}

}  // namespace


QImage RenderSearchPicture(TileMapView map, const PathAnswer& answer, const CSearchCellRecorder& cells,
                           const QString& search, const StripStep* step) {
  QImage picture(kPictureWidth, kMapPictureHeight + kFiguresStripHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    PaintTiles(painter, map);
    // A refused request ran no search: the recorder has seen nothing of it.
    if (answer.cells.refusal == RequestRefusal::kNone) {
      DrawCellLayers(painter, cells);
    }
  }
  DrawPath(picture, answer.path);
  {
    QPainter painter(&picture);
    DrawEnd(painter, answer.cells.start, EndMark::kStart);
    DrawEnd(painter, answer.cells.destination, EndMark::kDestination);
    DrawFiguresStrip(painter, QRect(0, kMapPictureHeight, kPictureWidth, kFiguresStripHeight), answer, search,
                     step);
  }
  return picture;
}
