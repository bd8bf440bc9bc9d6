#pragma once

// Writes a formatted line of the program's debug trace (standard error).
void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
