#pragma once

// Little-endian byte output for the asset generators' file formats.

#include <cstdint>
#include <fstream>
#include <vector>

namespace res_tools {

class CByteWriter {
 public:
  void U8(std::uint8_t v) { m_bytes.push_back(v); }
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v));
    U16(static_cast<std::uint16_t>(v >> 16));
  }
  void S32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  // A colour table entry is stored blue, green, red, reserved.
  void Rgbquad(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    U8(b);
    U8(g);
    U8(r);
    U8(0);
  }

  [[nodiscard]] std::size_t Size() const { return m_bytes.size(); }

  // True when the whole file was written.
  [[nodiscard]] bool WriteFile(const char* path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(m_bytes.data()),
              static_cast<std::streamsize>(m_bytes.size()));
    return static_cast<bool>(out);
  }

 private:
  std::vector<std::uint8_t> m_bytes;
};

}  // namespace res_tools
