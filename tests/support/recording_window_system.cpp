#include "recording_window_system.h"

#include "framework/window_system.h"

WindowSystemRecord& RecordedWindowSystem() {
  static WindowSystemRecord record;
  return record;
}

void ResetRecordedWindowSystem() { RecordedWindowSystem() = WindowSystemRecord{}; }

int MessageBoxA(void* owner, const char* text, const char* caption, unsigned type) {
  RecordedWindowSystem().boxes.push_back({owner, text, caption, type});
  return IDOK;
}

void PostQuitMessage(int exitCode) { RecordedWindowSystem().quitCodes.push_back(exitCode); }
