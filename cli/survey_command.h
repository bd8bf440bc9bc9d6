#pragma once

#include "cli/command_output.h"
#include "cli/options.h"
#include "cli/picture_output.h"

// Surveys the map as the options ask: from one start or every pair, the
// rows to a CSV file, the summary on standard output, the heat map to a
// PNG file through `pictures` (null when no picture is asked for). Returns
// the exit code.
[[nodiscard]] int RunSurveyCommand(const CommandOptions& options, const TileMap& map,
                                   const CPictureOutput* pictures);
