#pragma once

#include <cstdio>
#include <cstdlib>

// A broken property ends the run the way a sanitizer report does, so that
// libFuzzer keeps the input that broke it.
inline void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}
