#pragma once

#include <QImage>

#include "explorer/document/map_tiles.h"

class CReplayModel;
struct SearchOutcome;

// The picture File > Export Image writes: what the view shows, in the
// renderer's picture of a search. At the replay's end it is the search
// picture of the request: for `zandrel` the path command's `--png
// --layers` picture itself; for a textbook search the same but for the
// strip's outcome line, which the path command's picture begins with the
// search's name and this one does not. Part-way, the lists at the replay's
// step with that step's number and figures, and the path only where the
// view shows it then.
[[nodiscard]] QImage ExportPicture(const MapTiles& values, const SearchOutcome& outcome, const CReplayModel& replay,
                                   bool showsPath);
