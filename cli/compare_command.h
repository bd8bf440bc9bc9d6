#pragma once

#include "cli/command_output.h"
#include "cli/options.h"
#include "searches/search_query.h"

// Asks every search for the one request, prints the comparison and, with
// --png, writes one picture per search. Returns the exit code.
[[nodiscard]] int RunCompareCommand(const CommandOptions& options, CSearchQuery& query, const TileMap& map);
