#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// The map file's name, opened relative to the working directory.
inline constexpr const char* kMapFileName = "map1.txt";
inline constexpr std::int32_t kMapFileCells = 1200;

// What ended a reading.
enum class MapReadEnd : std::uint8_t {
  kEndOfFile,  // the file had no more bytes
  kZeroByte,   // a byte 0x00
  kHighByte,   // a byte from 0x80 to 0xFF
  kFull,       // every cell was filled
};

// What a reading found, for callers that tell the user about the file.
struct MapReadReport {
  bool opened = false;
  std::string error;           // why the file was not read: the system's reason or "not a regular file"
  std::int32_t digits = 0;     // values stored, in cells 0 to digits - 1
  std::int32_t ignored = 0;    // bytes skipped other than blanks, tabs and line ends
  bool byteOrderMark = false;  // a UTF-8 byte-order mark at the start was passed over
  MapReadEnd end = MapReadEnd::kEndOfFile;
  std::int64_t endOffset = 0;  // bytes taken before the one that ended the reading
};

// Reads a tile map from `path` into `map`, which has room for kMapFileCells
// values. Every digit is one value, row by row; other bytes from 0x01 to
// 0x7F are skipped; a UTF-8 byte-order mark at the very start is passed
// over; the reading ends at the end of the file, at a byte 0x00 or 0x80 to
// 0xFF, or after the last cell. Only the cells read are written. Anything
// but a regular file (a directory, a FIFO, a device) is refused without
// being opened, so that reading never blocks.
[[nodiscard]] MapReadReport ReadMapFile(const std::filesystem::path& path, std::int32_t* map);

// Reads a tile map from bytes in memory (a page's upload, a test's text)
// exactly as ReadMapFile reads a file of those bytes; the report says
// opened, and the bytes' end is the file's end.
[[nodiscard]] MapReadReport ReadMapBytes(std::span<const unsigned char> bytes, std::int32_t* map);
[[nodiscard]] MapReadReport ReadMapText(std::string_view text, std::int32_t* map);

// Reads kMapFileName from the working directory into `map` as ReadMapFile
// does. Returns 1 when the file could be opened, 0 otherwise (and then
// writes nothing).
[[nodiscard]] std::int32_t LoadMapFile(std::int32_t* map);
