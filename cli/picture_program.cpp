#include "cli/picture_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/command_output.h"
#include "cli/output_text.h"
#include "framework/exit_codes.h"

namespace {

// Where the picture program stands from the command's own folder, the same
// in the build tree as where both are installed (the build says it).
constexpr const char* kPictureProgram = ZANDREL_PICTURE_PROGRAM;

}  // namespace

int RunPictureProgram(char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path program = (self.parent_path() / kPictureProgram).lexically_normal();
  if (!error) {
    ::execv(program.c_str(), argv);
  }
  const std::string reason = error ? "where the command is cannot be found: " + error.message()
                                   : QuotedForMessage(program.string()) + ": " + std::strerror(errno);
  Diagnose("", "cannot draw pictures without the picture program, " + reason);
  return kExitCannotCreate;
}
