#include "render/search_picture.h"

#include <QPen>

#include "pathfinder/grid_cells.h"
#include "render/figures_strip.h"
#include "render/layer_style.h"

namespace {

constexpr int kTile = CPathfinder::kTileSize;

QPoint TopLeftOf(std::int32_t cell) { return {TileColumnOfCell(cell) * kTile, TileRowOfCell(cell) * kTile}; }

void DrawCellLayers(QPainter& painter, const CSearchCellRecorder& cells) {
  for (std::int32_t cell = 0; cell < CPathfinder::kGridCells; ++cell) {
    if (!IsMapCell(cell)) {
      continue;
    }
    const SearchCellList list = cells.ListOf(cell);
    if (list != SearchCellList::kUnseen) {
      TintTile(painter, TopLeftOf(cell),
               list == SearchCellList::kClosed ? layer_style::kClosedTint : layer_style::kOpenTint);
    }
    if (cells.FellByPropagation(cell)) {
      FrameTile(painter, TopLeftOf(cell));
    }
  }
}

void DrawEnd(QPainter& painter, std::int32_t cell, const QColor& fill) {
  if (IsMapCell(cell)) {
    DrawEndMarker(painter, TopLeftOf(cell) + QPoint(kTile / 2, kTile / 2), fill);
  }
}

}  // namespace

void TintTile(QPainter& painter, QPoint topLeft, const QColor& tint) {
  painter.fillRect(QRect(topLeft, QSize(kTile, kTile)), tint);
}

void FrameTile(QPainter& painter, QPoint topLeft) {
  using namespace layer_style;
  const int side = kTile - 2 * kPropagatedInset;
  const QRect outer(topLeft + QPoint(kPropagatedInset, kPropagatedInset), QSize(side, side));
  const QRect inner = outer.adjusted(kPropagatedWidth, kPropagatedWidth, -kPropagatedWidth, -kPropagatedWidth);
  // Filled as four bands rather than stroked, so that the frame keeps its
  // width exactly, pixel for pixel.
  painter.fillRect(QRect(outer.topLeft(), QSize(side, kPropagatedWidth)), kPropagatedFrame);
  painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), QSize(side, kPropagatedWidth)), kPropagatedFrame);
  painter.fillRect(QRect(QPoint(outer.left(), inner.top()), QSize(kPropagatedWidth, inner.height())), kPropagatedFrame);
  painter.fillRect(QRect(QPoint(inner.right() + 1, inner.top()), QSize(kPropagatedWidth, inner.height())),
                   kPropagatedFrame);
}

void DrawEndMarker(QPainter& painter, QPoint centre, const QColor& fill) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(layer_style::kMarkerOutline, 1));
  painter.setBrush(fill);
  painter.drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), layer_style::kMarkerRadius, layer_style::kMarkerRadius);
  painter.restore();
}

QImage RenderSearchPicture(TileMapView map, const PathAnswer& answer, const CSearchCellRecorder& cells,
                           const QString& search) {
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
    DrawEnd(painter, answer.cells.start, layer_style::kStartFill);
    DrawEnd(painter, answer.cells.destination, layer_style::kDestinationFill);
    DrawFiguresStrip(painter, QRect(0, kMapPictureHeight, kPictureWidth, kFiguresStripHeight), answer, search);
  }
  return picture;
}
