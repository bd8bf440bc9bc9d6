/*
 * Turns what a search leaves behind into what the command reports: its error text on standard
 * error and its outcome as an exit code.
 */
#include "cli/request_output.h"

#include <optional>
#include <string>

#include "cli/command_output.h"
#include "framework/exit_codes.h"
#include "cli/search_message.h"

void ReportSearchMessage(std::string_view where) {
  // Taking the text clears it, so a second call on this thread reports nothing.
  if (const std::optional<std::string> message = TakeSearchMessage()) {
    Diagnose(where, *message);
  }
}

int AnswerExitCode(const PathAnswer& answer) {
  switch (answer.Outcome()) {
    case PathOutcome::kFound:
      return kExitFound;
    case PathOutcome::kUnreachable:
      return kExitUnreachable;
    case PathOutcome::kRefused:
      break;
  }
  return kExitRefused;
}
