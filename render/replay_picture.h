#pragma once

#include <QImage>
#include <QString>
#include <cstddef>

#include "pathfinder/path_query.h"
#include "render/map_picture.h"
#include "searches/replay/search_trace.h"

// The picture of a search at one step of its replay, in the renderer's
// picture of a search: the lists as the first `position` of the trace's
// steps leave them, that far's figures, and the strip naming the step. At
// the trace's end it is the request's own picture (refusals, unreachable
// ends and found paths alike). `showsPath`: the path is drawn. `search`,
// when given, names the search in the strip. `trace` must have watched the
// request that gave `answer`.
[[nodiscard]] QImage RenderReplayStep(TileMapView map, const PathAnswer& answer, const CSearchTrace& trace,
                                      std::size_t position, bool showsPath, const QString& search = {});
