// How long a request to zandrel-path takes as a user starts it, from the
// start of the process to its end, against the floor of any such command: a
// program that reads the map and prints a line (process_floor). The goal is
// a text or JSON request within 2.5 times the floor. A picture request, and
// the picture program that draws it, are timed beside them for scale.
//
// command_start_bench [ROUNDS [COMMAND [PICTURE-PROGRAM]]]: starts each
// program ROUNDS times (default 201), taking turns, so that a busy spell on
// the machine falls on all alike, and compares the medians; COMMAND and
// PICTURE-PROGRAM stand for the built ones, for a build to compare with.
// Each start's output goes to /dev/null.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kStartGoal = 2.5;
constexpr int kDefaultRounds = 201;

struct Program {
  const char* name;
  std::vector<std::string> arguments;  // the program first
  std::vector<double> milliseconds;
};

// One start to its end; a negative time when it did not start or failed.
double TimeStart(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto begin = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child) return -1;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - begin).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
  const std::string map = ZANDREL_BENCH_MAP;
  const std::string command = argc > 2 ? argv[2] : ZANDREL_PATH_COMMAND;
  const std::string pictures = argc > 3 ? argv[3] : ZANDREL_PICTURE_PROGRAM;
  const std::string png = "/tmp/command_start_bench-" + std::to_string(getpid()) + ".png";
  std::vector<Program> programs = {
      {"floor: read the map, print a line", {ZANDREL_PROCESS_FLOOR, map}, {}},
      {"zandrel-path text", {command, "--map", map, "16,8", "4,24"}, {}},
      {"zandrel-path --json", {command, "--map", map, "--json", "16,8", "4,24"}, {}},
      {"zandrel-path --png (for scale)", {command, "--map", map, "--png", png, "16,8", "4,24"}, {}},
      {"the picture program, text (for scale)", {pictures, "--map", map, "16,8", "4,24"}, {}},
  };
  // Each once first, so that the programs and their libraries are read from
  // the disk before anything is timed.
  for (Program& program : programs) {
    if (TimeStart(program.arguments) < 0) {
      std::fprintf(stderr, "command_start_bench: %s did not run\n", program.arguments[0].c_str());
      return 1;
    }
  }
  for (int round = 0; round < rounds; ++round) {
    for (Program& program : programs) {
      const double milliseconds = TimeStart(program.arguments);
      if (milliseconds < 0) {
        std::fprintf(stderr, "command_start_bench: %s failed\n", program.arguments[0].c_str());
        return 1;
      }
      program.milliseconds.push_back(milliseconds);
    }
  }
  std::remove(png.c_str());
  const double floor = Median(programs[0].milliseconds);
  std::printf("a start to its end, medians of %d starts each:\n", rounds);
  double worst = 0;
  for (std::size_t i = 0; i < programs.size(); ++i) {
    const double median = Median(programs[i].milliseconds);
    std::printf("  %-40s %7.2f ms  %5.2f x the floor\n", programs[i].name, median, median / floor);
    if (i == 1 || i == 2) worst = std::max(worst, median / floor);
  }
  std::printf("a text or JSON request within %.1f times the floor: %.2f, %s\n", kStartGoal, worst,
              worst <= kStartGoal ? "met" : "missed");
  return 0;
}
