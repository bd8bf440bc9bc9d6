/*
 * Reads a whole file into memory once and builds the wider reads out of single-byte ones, which
 * give zero past the end.
 */
#pragma once

// A committed file's bytes, with little-endian reads at byte offsets.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class CFileBytes {
 public:
  explicit CFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves the vector empty: Size() is then 0 and any read gives 0.
    m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  [[nodiscard]] std::size_t Size() const { return m_bytes.size(); }
  [[nodiscard]] std::uint8_t U8(std::size_t at) const {
    return at < m_bytes.size() ? static_cast<std::uint8_t>(m_bytes[at]) : 0;
  }
  [[nodiscard]] std::uint16_t U16(std::size_t at) const {
    // Bytes 34 12 (hex) give 0x1234.
    return static_cast<std::uint16_t>(U8(at) | U8(at + 1) << 8);
  }
  [[nodiscard]] std::uint32_t U32(std::size_t at) const {
    return static_cast<std::uint32_t>(U16(at)) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
  }
  [[nodiscard]] std::int32_t S32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }

 private:
  std::vector<char> m_bytes;
};
