#pragma once

#include "cli/options.h"

// Runs the command as the options ask: reads the map, answers the one
// request, the comparison, the batch on standard input or the survey,
// prints the answers and writes the pictures. Returns the exit code.
[[nodiscard]] int RunCommand(const CommandOptions& options);
