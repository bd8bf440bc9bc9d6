#pragma once

#include <cstddef>

namespace stress_test {

// Bytes of heap the process has allocated and not yet freed, as its
// allocator counts them: glibc's, or the sanitizer's that replaces it.
[[nodiscard]] std::size_t HeapInUse();

}  // namespace stress_test
