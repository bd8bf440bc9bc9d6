// The window system as the command links it: no box and no message loop.

#include <optional>
#include <string>
#include <utility>

#include "cli/search_message.h"
#include "framework/command_ids.h"
#include "pathfinder/window_system.h"

namespace {

// Each thread keeps its own, as a survey searches on several at once.
std::optional<std::string>& PendingMessage() {
  thread_local std::optional<std::string> message;
  return message;
}

}  // namespace

std::optional<std::string> TakeSearchMessage() { return std::exchange(PendingMessage(), std::nullopt); }

int MessageBoxA(void*, const char* text, const char*, unsigned) {
  PendingMessage() = text != nullptr ? text : "";
  return IDOK;
}

void PostQuitMessage(int) {}
