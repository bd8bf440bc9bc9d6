#pragma once

// The arguments of a long-running check outside CTest's own runs:
// `PROGRAM [REQUESTS [SEED]]`, both positive numbers.

#include <cstdio>
#include <cstdlib>

struct RunArguments {
  long long requests;
  long long seed;
};

// False, after the usage line on standard error, when the arguments are bad.
[[nodiscard]] inline bool ReadRunArguments(int argc, char** argv, const char* program, RunArguments& run) {
  const auto count = [](const char* text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value > 0;
  };
  if (argc > 3 || (argc > 1 && !count(argv[1], run.requests)) || (argc > 2 && !count(argv[2], run.seed))) {
    std::fprintf(stderr, "usage: %s [REQUESTS [SEED]] (positive numbers)\n", program);
    return false;
  }
  return true;
}
