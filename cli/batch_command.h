#pragma once

#include "cli/command_output.h"
#include "cli/options.h"

// Answers the requests on standard input, a line each, on the options'
// number of threads: the answers come out in the order of the lines, the
// same for any number of threads, and each as soon as every line before it
// is answered, so that a program that sends one line and waits is served.
// Returns the exit code.
[[nodiscard]] int RunBatchCommand(const CommandOptions& options, const TileMap& map);
