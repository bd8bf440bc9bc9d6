#pragma once

#include <QImage>
#include <QString>
#include <string>

#include "pathfinder/search_cell_recorder.h"
#include "render/map_picture.h"
#include "searches/search_answer.h"

// The picture of a request: the map and the path as the window shows them
// after the two presses, or with `layers` the search picture, naming
// `search` when given. Needs a CPictureApplication.
[[nodiscard]] QImage RequestPicture(TileMapView map, const SearchAnswer& answer, const CSearchCellRecorder* layers,
                                    const QString& search = {});

// Writes the picture of a request as a PNG file. Returns the reason when the
// file cannot be written, else empty.
[[nodiscard]] std::string WritePicture(const std::string& path, TileMapView map, const SearchAnswer& answer,
                                       const CSearchCellRecorder* layers, const QString& search = {});
