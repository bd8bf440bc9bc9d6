#include "map_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::array<unsigned char, 3> kByteOrderMark = {0xEF, 0xBB, 0xBF};

// The most bytes taken from a file at a time, so that a long file never
// sits in memory: the reading stops early, after the last cell.
constexpr std::size_t kFileChunk = 64 * 1024;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool IsLayout(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The one reading of a map's bytes, fed in pieces as they come, so that a
// file and bytes in memory are read alike, byte for byte.
class CMapScan {
 public:
  CMapScan(MapReadReport& report, std::int32_t* map) : m_report(report), m_pMap(map) {}
  CMapScan(const CMapScan&) = delete;
  CMapScan& operator=(const CMapScan&) = delete;

  // Reads the next bytes; false once the reading has ended.
  bool Take(std::span<const unsigned char> bytes) {
    for (const unsigned char byte : bytes) {
      if (!TakeByte(byte)) {
        m_bEnded = true;
        return false;
      }
    }
    return true;
  }

  // No more bytes: the end of the file, unless the bytes ended inside a
  // byte-order mark, whose first byte then ends the reading as any high
  // byte does.
  void Finish() {
    if (!m_bEnded && m_bInMark && m_nMarkMatched > 0) {
      EndOnPartialMark();
    }
  }

 private:
  bool TakeByte(unsigned char byte) {
    if (m_bInMark) {
      if (byte == kByteOrderMark[m_nMarkMatched]) {
        if (++m_nMarkMatched == kByteOrderMark.size()) {
          m_bInMark = false;
          m_report.byteOrderMark = true;
          m_report.endOffset = static_cast<std::int64_t>(kByteOrderMark.size());
        }
        return true;
      }
      m_bInMark = false;
      if (m_nMarkMatched > 0) {
        EndOnPartialMark();
        return false;
      }
    }
    // Read as a signed byte, 0x00 and every byte from 0x80 up end the reading.
    if (byte == 0) {
      m_report.end = MapReadEnd::kZeroByte;
      return false;
    }
    if (byte >= 0x80) {
      m_report.end = MapReadEnd::kHighByte;
      return false;
    }
    ++m_report.endOffset;
    if (byte >= '0' && byte <= '9') {
      m_pMap[m_report.digits] = byte - '0';
      if (++m_report.digits >= kMapFileCells) {
        m_report.end = MapReadEnd::kFull;
        return false;
      }
    } else if (!IsLayout(byte)) {
      ++m_report.ignored;
    }
    return true;
  }

  // Part of a mark: the reading ends at its first byte, before anything.
  void EndOnPartialMark() {
    m_report.end = MapReadEnd::kHighByte;
    m_report.endOffset = 0;
  }

  MapReadReport& m_report;
  std::int32_t* m_pMap;
  bool m_bInMark = true;             // still at the start, where a mark may stand
  std::size_t m_nMarkMatched = 0;    // bytes of the mark seen so far
  bool m_bEnded = false;
};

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
  // The size as the file has it now, for the first read; if the file
  // changes meanwhile, the reading still goes on to its end.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  errno = 0;
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    report.error = errno != 0 ? std::strerror(errno) : "cannot be opened";
    return report;
  }
  // Unbuffered, so that each request is one read of the system's, straight
  // into the chunk. The first asks for the file's size: a map file is read
  // in one, and the reading ends at its last cell, where a request for
  // more than there is would take a second read to find the end.
  std::setvbuf(file.get(), nullptr, _IONBF, 0);
  report.opened = true;
  CMapScan scan(report, map);
  std::vector<unsigned char> chunk(
      error || size == 0 ? kFileChunk : static_cast<std::size_t>(std::min<std::uintmax_t>(size, kFileChunk)));
  for (;;) {
    const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get());
    if (!scan.Take({chunk.data(), got})) {
      return report;
    }
    if (got < chunk.size()) {
      break;
    }
    chunk.resize(kFileChunk);
  }
  scan.Finish();
  return report;
}

MapReadReport ReadMapBytes(std::span<const unsigned char> bytes, std::int32_t* map) {
  MapReadReport report;
  report.opened = true;
  CMapScan scan(report, map);
  if (scan.Take(bytes)) {
    scan.Finish();
  }
  return report;
}

MapReadReport ReadMapText(std::string_view text, std::int32_t* map) {
  return ReadMapBytes({reinterpret_cast<const unsigned char*>(text.data()), text.size()}, map);
}

std::int32_t LoadMapFile(std::int32_t* map) { return ReadMapFile(kMapFileName, map).opened ? 1 : 0; }
