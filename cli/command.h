#pragma once

#include "cli/options.h"

// Runs the command as the options ask: reads the map, answers the one
// request or the batch on standard input, prints the answers and writes the
// picture. Returns the exit code.
[[nodiscard]] int RunCommand(const CommandOptions& options);
