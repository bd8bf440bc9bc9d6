/*
 * Starts a program in a child process, feeds its standard input, and collects both outputs, the
 * way it ended and its peak memory. One poll loop reads and writes in turn, so that neither side
 * blocks the other on a full pipe; it ends when both outputs have closed or the deadline passes,
 * and the child is reaped after it. The input can be paced by the answer lines read so far, which
 * ties what is written to what has arrived. Small helpers name the programs, look up a capability
 * and split text into lines.
 */
#include "command_run.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <sstream>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

struct Pipe {
  int read = -1;
  int write = -1;
};

// Close-on-exec drops these descriptors in the executed program, while the copies dup2 makes stay
// open. Without it the command would hold the write end of its own input and would not see that
// input end.
Pipe MakePipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  return {ends[0], ends[1]};
}

// Out of the bounding set, root's capabilities after the exec lose them.
bool DropFileOverride() {
  return prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
         prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

// The -1 marks the end as closed, so a second call does nothing and poll skips the entry.
void CloseIfOpen(int& fd) {
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
}

}  // namespace

const char* ZandrelPathProgram() { return ZANDREL_PATH_PROGRAM; }

const char* PictureProgram() { return ZANDREL_PICTURE_PROGRAM; }

CommandRun RunZandrelPath(const CommandCall& call) {
  // A command that stops reading closes its end of the input pipe; writing
  // on must fail with an error rather than end the test.
  signal(SIGPIPE, SIG_IGN);
  // Everything the child needs is made before the fork: after it, the child
  // only calls what is safe between fork and exec.
  std::vector<std::string> strings{call.program.empty() ? ZandrelPathProgram() : call.program};
  strings.insert(strings.end(), call.arguments.begin(), call.arguments.end());
  // Points into `strings`, which must not grow or change from here to the exec.
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables(call.environment);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  // The call's own variables stand before the inherited ones, so a lookup that takes the first
  // match finds them when a name occurs twice.
  for (char** variable = environ; *variable != nullptr; ++variable) envp.push_back(*variable);
  envp.push_back(nullptr);

  Pipe in = MakePipe();
  Pipe out = MakePipe();
  Pipe err = MakePipe();
  const pid_t child = fork();
  if (child < 0) {
    throw std::runtime_error("fork failed");
  }
  if (child == 0) {
    dup2(in.read, STDIN_FILENO);
    dup2(out.write, STDOUT_FILENO);
    dup2(err.write, STDERR_FILENO);
    if (!call.outputFile.empty()) {
      // Opened before the chdir, so a relative name counts from the test's directory; without
      // O_CREAT the file must exist.
      const int file = open(call.outputFile.c_str(), O_WRONLY | O_CLOEXEC);
      if (file < 0 || dup2(file, STDOUT_FILENO) < 0) _exit(127);
    }
    // An ignored signal stays ignored across an exec, so the parent's setting is undone here.
    signal(SIGPIPE, SIG_DFL);
    if (!call.directory.empty() && chdir(call.directory.c_str()) != 0) _exit(127);
    if (call.withoutFileOverride && !DropFileOverride()) _exit(127);
    if (call.fileSizeLimit) {
      // Ignored, the signal of a write beyond the limit leaves the write's
      // own error, and stays ignored past the exec.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(*call.fileSizeLimit), static_cast<rlim_t>(*call.fileSizeLimit)};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // While the parent held a write end, reading the outputs would not reach end of file.
  close(in.read);
  close(out.write);
  close(err.write);
  fcntl(in.write, F_SETFL, O_NONBLOCK);

  CommandRun run;
  std::size_t written = 0;
  const auto answers = [&] { return static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')); };
  const std::size_t inputLines = static_cast<std::size_t>(std::count(call.input.begin(), call.input.end(), '\n'));
  // How much of the input may be written by now.
  const auto sendable = [&] {
    if (!call.lineByLine) return call.input.size();
    std::size_t end = 0;
    // With the input "a\nb\n" and no answer yet, end is 2; after one answer it is 4. A last line
    // without a line feed makes find return npos, which min brings back to the end of the input.
    for (std::size_t line = 0; line <= answers() && end < call.input.size(); ++line) {
      end = std::min(call.input.find('\n', end), call.input.size() - 1) + 1;
    }
    return end;
  };
  const auto inputDone = [&] {
    return written == call.input.size() && (!call.holdInputForAnswer || answers() > 0) &&
           (!call.lineByLine || answers() >= inputLines);
  };
  // Empty input that is not held is closed before the loop: a command that first reads to the end
  // would otherwise print nothing and wait until the deadline.
  if (inputDone()) CloseIfOpen(in.write);
  const Clock::time_point deadline = Clock::now() + call.timeout;
  std::array<char, 65536> buffer;
  while (out.read >= 0 || err.read >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      kill(child, SIGKILL);
      run.timedOut = true;
      break;
    }
    const std::size_t limit = sendable();
    const int pending = written < limit ? in.write : -1;  // a held input is not watched
    std::array<pollfd, 3> watched{{{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {pending, POLLOUT, 0}}};
    // After EINTR the revents are still the zeros set above, so the round does nothing and the
    // deadline is checked again.
    if (poll(watched.data(), watched.size(), static_cast<int>(left)) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      int& fd = i == 0 ? out.read : err.read;
      if (fd < 0 || watched[static_cast<std::size_t>(i)].revents == 0) continue;
      const ssize_t got = read(fd, buffer.data(), buffer.size());
      if (got > 0) {
        (i == 0 ? run.out : run.err).append(buffer.data(), static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        CloseIfOpen(fd);
      }
    }
    if (pending >= 0 && watched[2].revents != 0) {
      const ssize_t sent = write(in.write, call.input.data() + written, limit - written);
      if (sent > 0) written += static_cast<std::size_t>(sent);
      // A command that stops reading early closes its end: the rest is not wanted.
      if (sent < 0 && errno != EAGAIN && errno != EINTR) CloseIfOpen(in.write);
    }
    if (in.write >= 0 && inputDone()) CloseIfOpen(in.write);
  }
  CloseIfOpen(in.write);
  CloseIfOpen(out.read);
  CloseIfOpen(err.read);
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.maxResidentKb = usage.ru_maxrss;
  if (WIFEXITED(status)) {
    run.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    run.signal = WTERMSIG(status);
  }
  return run;
}

bool CanRunWithoutFileOverride() {
  if (geteuid() != 0) return true;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
  if (syscall(SYS_capget, &header, data.data()) != 0) return false;
  // The capability bits lie in two 32-bit words: CAP_TO_INDEX picks the word, CAP_TO_MASK the bit
  // in it.
  return (data[CAP_TO_INDEX(CAP_SETPCAP)].effective & CAP_TO_MASK(CAP_SETPCAP)) != 0;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // A final line feed adds no line: "a\n" and "a" both give one, and empty text gives none.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}
