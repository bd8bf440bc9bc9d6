#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <optional>
#include <vector>

#include "searches/search_answer.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/layer_marks.h"
#include "render/map_picture.h"
#include "searches/replay/search_trace.h"

struct StripStep;

// What the picture of a search part-way shows of its current step: the
// node being expanded, the successors that the push-down under way lowers,
// and the node the last step touched, ringed unless the step took it from
// OPEN.
struct StepMarks {
  std::int32_t expanding = kNoCell;
  std::vector<std::int32_t> pushedDown;
  std::optional<TraceEvent> last;
};

// Height of the strip below the map that holds the legend and the figures.
inline constexpr int kFiguresStripHeight = 66;

// The map, the search and its path in one picture, kPictureWidth x
// (kMapPictureHeight + kFiguresStripHeight) RGB32: the map as the window
// paints it; over it the cells on CLOSED and on OPEN when the search ended
// (a search from both ends: each side in its own tints, as MarkTile marks
// a tile for the explorer's map too),
// a frame in each cell whose g fell while a shorter route was pushed down,
// the path as the window draws it, and markers on the start and the
// destination; below, the legend and the answer's figures. `cells` must
// have watched the request that gave `answer`. `search`, when given, names
// the search in the figures (none for the window program's own). The text
// needs a QGuiApplication. With a `step`, the picture is of the search
// part-way: `cells` watched that far, and the strip says so
// (DrawFiguresStrip); `marks`, when given, are drawn over the lists and the
// path, under the ends.
[[nodiscard]] QImage RenderSearchPicture(TileMapView map, const SearchAnswer& answer, const CSearchCellRecorder& cells,
                                         const QString& search = {}, const StripStep* step = nullptr,
                                         const StepMarks* marks = nullptr);
// The same picture over `tiles`, the map as RenderMap paints it (RGB32),
// for many pictures of one map.
[[nodiscard]] QImage RenderSearchPicture(const QImage& tiles, const SearchAnswer& answer,
                                         const CSearchCellRecorder& cells, const QString& search = {},
                                         const StripStep* step = nullptr, const StepMarks* marks = nullptr);

