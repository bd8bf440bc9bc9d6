#include "map_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

bool IsLayout(std::int8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first byte of a byte-order mark is a high byte, which would end the
// reading at once; a whole mark is passed over, anything else stays put.
bool SkipByteOrderMark(std::ifstream& file) {
  for (const unsigned char expected : kByteOrderMark) {
    if (file.peek() != expected) {
      if (expected != kByteOrderMark[0]) {
        // Part of a mark: its first byte still ends the reading.
        file.seekg(0);
      }
      return false;
    }
    file.get();
  }
  return true;
}

}  // namespace

MapReadReport ReadMapFile(const std::filesystem::path& path, std::int32_t* map) {
  MapReadReport report;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) {
    report.error = error.message();
    return report;
  }
  if (!std::filesystem::is_regular_file(status)) {
    report.error = "not a regular file";
    return report;
  }
  errno = 0;
  std::ifstream file(path, std::ios::in);
  if (!file) {
    report.error = errno != 0 ? std::strerror(errno) : "cannot be opened";
    return report;
  }
  report.opened = true;
  report.byteOrderMark = SkipByteOrderMark(file);
  report.endOffset = report.byteOrderMark ? static_cast<std::int64_t>(sizeof kByteOrderMark) : 0;
  for (;;) {
    // Only the low byte counts, read as signed: the end of the file (-1) and
    // every byte from 0x80 up are negative and end the reading, as does 0x00.
    const auto c = static_cast<std::int8_t>(static_cast<std::uint8_t>(file.get()));
    if (c <= 0 || report.digits >= kMapFileCells) {
      if (report.digits >= kMapFileCells) {
        report.end = MapReadEnd::kFull;
      } else if (c == 0) {
        report.end = MapReadEnd::kZeroByte;
      } else if (!file.eof()) {
        report.end = MapReadEnd::kHighByte;
      }
      break;
    }
    ++report.endOffset;
    if (c >= '0' && c <= '9') {
      map[report.digits] = c - '0';
      ++report.digits;
    } else if (!IsLayout(c)) {
      ++report.ignored;
    }
  }
  file.close();
  return report;
}

std::int32_t LoadMapFile(std::int32_t* map) { return ReadMapFile(kMapFileName, map).opened ? 1 : 0; }
