#pragma once

#include "cli/command_output.h"
#include "cli/options.h"
#include "cli/picture_output.h"
#include "searches/search_query.h"

// Asks every search for the one request, prints the comparison and, with
// --png, writes one picture per search through `pictures` (null when no
// picture is asked for). Returns the exit code.
[[nodiscard]] int RunCompareCommand(const CommandOptions& options, CSearchQuery& query, const TileMap& map,
                                    const CPictureOutput* pictures);
