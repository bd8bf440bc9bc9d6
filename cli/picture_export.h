#pragma once

#include <string>

#include "pathfinder/path_query.h"
#include "pathfinder/search_cell_recorder.h"
#include "render/map_picture.h"

// Writes the picture of a request as a PNG file: the map and the path as
// the window shows them after the two presses, or with `layers` the search
// picture. Returns the reason when the file cannot be written, else empty.
[[nodiscard]] std::string WritePicture(const std::string& path, TileMapView map, const PathAnswer& answer,
                                       const CSearchCellRecorder* layers);
