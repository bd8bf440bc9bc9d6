/*
 * Counts the processors in the affinity mask, falling back on the hardware's count when the mask
 * cannot be read.
 */
#include "cli/processors.h"

#include <sched.h>

#include <algorithm>
#include <thread>

std::size_t AvailableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    return static_cast<std::size_t>(std::max(CPU_COUNT(&set), 1));
  }
  // hardware_concurrency may return 0 when the count is unknown.
  return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
}
