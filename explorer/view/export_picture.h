#pragma once

#include <QImage>

#include "explorer/document/map_tiles.h"

class CReplayModel;
struct SearchOutcome;

// The picture File > Export Image writes: what the view shows, in the
// renderer's picture of a search. At the replay's end it is the path
// command's picture of the request; part-way, the lists at the replay's
// step with that step's number and figures, and the path only where the
// view shows it then.
[[nodiscard]] QImage ExportPicture(const MapTiles& values, const SearchOutcome& outcome, const CReplayModel& replay,
                                   bool showsPath);
