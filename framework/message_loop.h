#pragma once

// Framework-internal: the application's message loop and its quit request.

#include <optional>

namespace message_loop {

// Runs until a quit request arrives; returns its exit code. A request made
// while no loop runs ends the next loop at once.
[[nodiscard]] int Run();
// Asks the loop to end with `exitCode` once control returns to it.
void RequestQuit(int exitCode);
// The request not yet taken by a loop, taking it away.
[[nodiscard]] std::optional<int> TakePendingQuit();

}  // namespace message_loop
