#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Runs the built zandrel-path to its end: standard input from a string,
// standard output and error captured, killed when it outlives its time.
struct CommandCall {
  CommandCall(std::vector<std::string> arguments, std::string input = {}, std::string directory = {})
      : arguments(std::move(arguments)), input(std::move(input)), directory(std::move(directory)) {}

  std::vector<std::string> arguments;  // after the program's name
  std::string input;                   // all of standard input
  std::string directory;               // working directory; the test's own when empty
  std::string program;                 // the built zandrel-path when empty
  // Variables set for the command beside the test's own, "NAME=value".
  std::vector<std::string> environment;
  // Without the capabilities that let root read any file whatever its mode,
  // so that a file's mode holds for the command as for any user.
  bool withoutFileOverride = false;
  std::string outputFile;  // standard output goes to this file, not to `out`, when given
  // The largest file the command may write, in bytes: a write beyond it
  // fails with EFBIG, as on a disk that is full.
  std::optional<long> fileSizeLimit;
  std::chrono::milliseconds timeout{20000};
  // Keeps standard input open, once all of `input` is written, until a
  // first line of output has come: an answer that waits for the end of the
  // input then never comes, and the run times out.
  bool holdInputForAnswer = false;
  // Writes `input` a line at a time, each once every line before it has
  // its answer line, and keeps standard input open until the last has: an
  // answer that waits for more input never comes, and the run times out.
  // Every line of `input` must be one that is answered.
  bool lineByLine = false;
};

struct CommandRun {
  int exitCode = -1;      // -1 when ended by a signal
  int signal = 0;         // the signal that ended it, or 0
  bool timedOut = false;  // killed for outliving its time
  std::string out;
  std::string err;
  long maxResidentKb = 0;  // its peak memory
};

[[nodiscard]] CommandRun RunZandrelPath(const CommandCall& call);

// The built zandrel-path and its picture program.
[[nodiscard]] const char* ZandrelPathProgram();
[[nodiscard]] const char* PictureProgram();

// Whether a run `withoutFileOverride` is possible here: for root only with
// the capability to drop capabilities.
[[nodiscard]] bool CanRunWithoutFileOverride();

// The lines of a text, without their line feeds.
[[nodiscard]] std::vector<std::string> Lines(const std::string& text);
