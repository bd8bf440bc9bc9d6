#include "heap_usage.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator takes the place of glibc's and keeps its own
// count; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace stress_test {

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  // Small blocks from the arenas, and large ones mapped on their own.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

}  // namespace stress_test
