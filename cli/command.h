#pragma once

#include <optional>

#include "cli/options.h"
#include "cli/picture_output.h"

// The command line read, and bad usage, help and the version answered: the
// run that the line asks for, or, when there is none, the exit code.
struct CommandLine {
  std::optional<CommandOptions> run;
  int code = 0;
};
[[nodiscard]] CommandLine ReadCommandLine(int argc, char** argv);

// Runs the command as the options ask: reads the map, answers the one
// request, the comparison, the batch on standard input or the survey,
// prints the answers and writes the pictures through `pictures`, which
// may be null only when the options ask for none. Returns the exit code.
[[nodiscard]] int RunCommand(const CommandOptions& options, const CPictureOutput* pictures);
