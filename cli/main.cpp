#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/command_output.h"
#include "cli/options.h"
#include "cli/usage.h"
#include "cli/version.h"
#include "framework/exit_codes.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ArgumentsRead read = ReadArguments(arguments);
  if (!read.error.empty()) {
    Diagnose("", read.error + " (see " + kCommandName + " --help)");
    return kExitUsage;
  }
  switch (read.options.action) {
    case CommandOptions::Action::kHelp:
      WriteOut(HelpText());
      break;
    case CommandOptions::Action::kVersion:
      WriteOut(VersionLine() + "\n");
      break;
    case CommandOptions::Action::kRun:
      return RunCommand(read.options);
  }
  return FinishOutput(kExitFound);
}
