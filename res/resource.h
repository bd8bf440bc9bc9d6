#pragma once

// Resource ids of the program.

inline constexpr int IDR_MAINFRAME = 128;  // title string, icon group, menu, accelerators
inline constexpr int IDB_TILES = 108;      // the tile strip
inline constexpr int IDD_ABOUTBOX = 130;   // the About box
inline constexpr int IDS_HELLO = 129;      // kept in the string table, never loaded
inline constexpr int IDS_OPEN_PROMPT = 61402;  // 0xEFDA, from the framework's reserved range
inline constexpr int IDI_IMAGE_LARGE = 1;  // 32 x 32 icon image of group 128
inline constexpr int IDI_IMAGE_SMALL = 2;  // 16 x 16 icon image of group 128

inline constexpr unsigned ID_APP_ABOUT = 57664;  // 0xE140, Help > About and F1
inline constexpr int IDC_STATIC = -1;

inline constexpr unsigned kResourceLanguage = 0x0411;
