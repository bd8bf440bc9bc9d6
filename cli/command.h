#pragma once

#include "cli/options.h"

// Runs the command as the options ask: reads the map, answers the one
// request or the batch on standard input, prints the answers and writes the
// picture. Returns the exit code.
[[nodiscard]] int RunCommand(const CommandOptions& options);

// Flushes standard output: `code`, or 74 with a message on standard error
// when anything written was lost.
[[nodiscard]] int FinishOutput(int code);
