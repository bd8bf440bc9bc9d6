#pragma once

// The two window-system calls that code outside the window layer may make.
// The framework target defines them on the real window system; unit tests
// link a recording replacement instead, which is how the search's error box
// and quit request are checked without a window.

#include "framework/command_ids.h"

inline constexpr unsigned MB_OK = 0x00000000u;
inline constexpr unsigned MB_ICONERROR = 0x00000010u;

// Shows a message box and waits until it is closed. A null owner makes the
// box modal for the whole application. Returns the id of the button pressed.
int MessageBoxA(void* owner, const char* text, const char* caption, unsigned type);

// Asks the message loop to end with the given exit code once control
// returns to it.
void PostQuitMessage(int exitCode);
