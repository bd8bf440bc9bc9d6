#pragma once

#include <string>
#include <vector>

// Stands in for the window system in tests that have no window: every
// message box and quit request is recorded instead of shown or posted.
struct RecordedMessageBox {
  void* owner;
  std::string text;
  std::string caption;
  unsigned type;
};

struct WindowSystemRecord {
  std::vector<RecordedMessageBox> boxes;
  std::vector<int> quitCodes;
};

// The record since the last reset.
WindowSystemRecord& RecordedWindowSystem();
void ResetRecordedWindowSystem();
