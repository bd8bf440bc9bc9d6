/*
 * Writes answers to standard output and diagnostics to standard error through C stdio. The writers
 * do not report a failure themselves; FinishOutput, called last, finds it and replaces the exit
 * code.
 */
#include "cli/command_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/usage.h"
#include "framework/exit_codes.h"

void Diagnose(std::string_view where, std::string_view text) {
  std::string line;
  AppendDiagnostic(line, where, text);
  std::fputs(line.c_str(), stderr);
}

void AppendDiagnostic(std::string& err, std::string_view where, std::string_view text) {
  err.append(kCommandName).append(": ").append(where).append(text).append("\n");
}

void WriteOut(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void WriteErr(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }

int FinishOutput(int code) {
  // The stream's error flag stays set after a failed earlier write, which a successful flush alone
  // would not show.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    Diagnose("", std::string("cannot write the output: ") + std::strerror(errno));
    return kExitIoError;
  }
  return code;
}
