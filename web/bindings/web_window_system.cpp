/*
 * Keeps the latest message-box text until it is taken once; a newer box overwrites text not yet
 * taken.
 */
#include "web/bindings/web_window_system.h"

#include <utility>

#include "framework/command_ids.h"
#include "pathfinder/window_system.h"

namespace {

std::optional<std::string>& PendingMessage() {
  static std::optional<std::string> message;
  return message;
}

}  // namespace

std::optional<std::string> TakeWebSearchMessage() { return std::exchange(PendingMessage(), std::nullopt); }

int MessageBoxA(void*, const char* text, const char*, unsigned) {
  // Null text is stored as an empty string, which still counts as a pending message.
  PendingMessage() = text != nullptr ? text : "";
  // Returns at once, as if OK were pressed.
  return IDOK;
}

void PostQuitMessage(int) {}
