#pragma once

#include <cstdint>

// The map file's name, opened relative to the working directory.
inline constexpr const char* kMapFileName = "map1.txt";
inline constexpr std::int32_t kMapFileCells = 1200;

// Reads the tile map from kMapFileName into `map`, which has room for
// kMapFileCells values. Every digit is one value, row by row; other bytes
// from 0x01 to 0x7F are skipped; the reading ends at the end of the file,
// at a byte 0x00 or 0x80 to 0xFF, or after the last cell. Only the cells
// read are written. Returns 1 when the file could be opened, 0 otherwise
// (and then writes nothing).
[[nodiscard]] std::int32_t LoadMapFile(std::int32_t* map);
