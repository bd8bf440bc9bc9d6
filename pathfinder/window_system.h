#pragma once

// The two window-system calls that the search core makes, for its error box
// and its quit request, declared beside the core that needs them. Whoever
// links the core defines them: the window framework on the real window
// system, the command and the browser edition as text to report, unit
// tests as a recording replacement, which is how the search's error box and
// quit request are checked without a window. Standard C++ only, so that the
// core builds wherever a standard library does.

inline constexpr unsigned MB_OK = 0x00000000u;
inline constexpr unsigned MB_ICONERROR = 0x00000010u;

// Shows a message box and waits until it is closed. A null owner makes the
// box modal for the whole application. Returns the id of the button pressed
// (IDOK, framework/command_ids.h, for the search's box of one button).
int MessageBoxA(void* owner, const char* text, const char* caption, unsigned type);

// Asks the message loop to end with the given exit code once control
// returns to it.
void PostQuitMessage(int exitCode);
