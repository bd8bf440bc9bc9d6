#pragma once

// The exit codes of the project's programs: `zandrel`, `zandrel-path` and
// `zandrel-explorer`. Those above 63 are the conventional ones of
// sysexits.h, so that scripts can tell a bad call from bad data.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitNoDisplay = 1;  // the window programs: no window system could start

// zandrel-path's answers.
inline constexpr int kExitFound = 0;        // a path was found; in batch mode: every line was read
inline constexpr int kExitRefused = 2;      // the request was refused before any search
inline constexpr int kExitUnreachable = 3;  // the destination cannot reach the start

inline constexpr int kExitUsage = 64;         // bad options or positions
inline constexpr int kExitDataError = 65;     // a malformed batch line
inline constexpr int kExitNoInput = 66;       // the map file cannot be read
inline constexpr int kExitCannotCreate = 73;  // the picture cannot be written
inline constexpr int kExitIoError = 74;       // reading standard input or writing an output failed
