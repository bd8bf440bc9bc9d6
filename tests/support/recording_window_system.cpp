#include "recording_window_system.h"

#include <mutex>

#include "framework/command_ids.h"
#include "pathfinder/window_system.h"

namespace {

// A survey searches on several threads at once; the record is read once
// they are done.
std::mutex& RecordMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

WindowSystemRecord& RecordedWindowSystem() {
  static WindowSystemRecord record;
  return record;
}

void ResetRecordedWindowSystem() { RecordedWindowSystem() = WindowSystemRecord{}; }

int MessageBoxA(void* owner, const char* text, const char* caption, unsigned type) {
  const std::lock_guard lock(RecordMutex());
  RecordedWindowSystem().boxes.push_back({owner, text, caption, type});
  return IDOK;
}

void PostQuitMessage(int exitCode) {
  const std::lock_guard lock(RecordMutex());
  RecordedWindowSystem().quitCodes.push_back(exitCode);
}
