/*
 * Builds the picture of a search in layers, each painted over the ones before: the map's tiles,
 * the list marks, the path, the step's marks, the end markers, and the strip below the map. The
 * overload that takes a map paints its tiles first and hands them to the overload that takes an
 * image, which does the rest. A cell that fails IsMapCell gets no mark.
 */
#include "render/search_picture.h"

#include <QPen>
#include <cstring>

#include "pathfinder/map_geometry.h"
#include "render/figures_strip.h"
#include "render/layer_marks.h"
#include "render/layer_style.h"
#include "render/step_marks.h"

namespace {

constexpr int kTile = kTileSize;

QPoint TopLeftOf(std::int32_t cell) { return {TileOfCell(cell).column * kTile, TileOfCell(cell).row * kTile}; }

void DrawCellLayers(QPainter& painter, const CSearchCellRecorder& cells) {
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (IsMapCell(cell)) {
      MarkTile(painter, TopLeftOf(cell), cells.ListOn(0, cell), cells.ListOn(1, cell), cells.FellByPropagation(cell));
    }
  }
}

QPointF CentreOf(std::int32_t cell) { return TileCentreAt(TopLeftOf(cell)); }

// At 1x, as the explorer's view draws them at its zoom.
void DrawStepMarks(QPainter& painter, const StepMarks& marks) {
  constexpr double kZoom = 1;
  if (IsMapCell(marks.expanding)) PaintExpandingFrame(painter, CentreOf(marks.expanding), kZoom);
  for (const std::int32_t child : marks.pushedDown) {
    if (IsMapCell(child)) PaintPushedDownRing(painter, CentreOf(child), kZoom);
  }
  // An expansion gets no ring, since the frame above marks the node being expanded.
  if (marks.last && marks.last->step != SearchStep::kExpanded && IsMapCell(marks.last->cell)) {
    // With a negative parent or one off the map, the ring is drawn without its line.
    const std::int32_t parent = marks.last->parent;
    PaintStepRing(painter, CentreOf(marks.last->cell),
                  parent >= 0 && IsMapCell(parent) ? std::optional(CentreOf(parent)) : std::nullopt,
                  StepRingColour(marks.last->step), kZoom);
  }
}

void DrawEnd(QPainter& painter, std::int32_t cell, EndMark mark) {
  if (IsMapCell(cell)) {
    PaintEndMark(painter, mark, TileCentreAt(TopLeftOf(cell)));
  }
}

}  // namespace


QImage RenderSearchPicture(TileMapView map, const SearchAnswer& answer, const CSearchCellRecorder& cells,
                           const QString& search, const StripStep* step, const StepMarks* marks) {
  return RenderSearchPicture(RenderMap(map), answer, cells, search, step, marks);
}

QImage RenderSearchPicture(const QImage& tiles, const SearchAnswer& answer, const CSearchCellRecorder& cells,
                           const QString& search, const StripStep* step, const StepMarks* marks) {
  // The new image starts uninitialised: the loop fills the map's rows, and the strip's rows are
  // left to DrawFiguresStrip.
  QImage picture(kPictureWidth, kMapPictureHeight + kFiguresStripHeight, QImage::Format_RGB32);
  // The map's rows as they are: what painting its tiles here would give.
  for (int y = 0; y < kMapPictureHeight; ++y) {
    // Copies kPictureWidth four-byte pixels per row, so `tiles` must be 32-bit and at least
    // kPictureWidth by kMapPictureHeight.
    std::memcpy(picture.scanLine(y), tiles.constScanLine(y), static_cast<std::size_t>(kPictureWidth) * sizeof(QRgb));
  }
  {
    // The block ends this painter before DrawPath gets the image, because a QImage takes only one
    // active painter at a time.
    QPainter painter(&picture);
    // A refused request ran no search: the recorder has seen nothing of it.
    if (answer.cells.refusal == RequestRefusal::kNone) {
      DrawCellLayers(painter, cells);
    }
  }
  DrawPath(picture, answer.path);
  {
    QPainter painter(&picture);
    if (marks != nullptr) DrawStepMarks(painter, *marks);
    DrawEnd(painter, answer.cells.start, EndMark::kStart);
    DrawEnd(painter, answer.cells.destination, EndMark::kDestination);
    // Either sign is enough: the step can call for the two-sided legend even when the recorder
    // does not report two sides.
    const bool bothEnds = cells.Sides() == 2 || (step != nullptr && step->bothEnds);
    DrawFiguresStrip(painter, QRect(0, kMapPictureHeight, kPictureWidth, kFiguresStripHeight), answer, search,
                     step, bothEnds ? StripLegend::kBothEnds : StripLegend::kOneEnd);
  }
  return picture;
}
