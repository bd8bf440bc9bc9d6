/*
 * Forwards printf-style arguments to stderr; callers supply any newline.
 */
#include "framework/debug_trace.h"

#include <cstdarg>
#include <cstdio>

void DebugTrace(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  // Matters only when stderr has been given a buffer.
  std::fflush(stderr);
}
