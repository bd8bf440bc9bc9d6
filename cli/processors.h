#pragma once

#include <cstddef>

// The processors this process may run on: those of its CPU affinity, so
// that a command started under taskset or in a limited container counts
// only what it has. At least 1.
[[nodiscard]] std::size_t AvailableProcessors();
