#pragma once

// The command ids of the buttons that end a box, which are also the box's
// result: a dialog's OK and Cancel, a message box's OK.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
