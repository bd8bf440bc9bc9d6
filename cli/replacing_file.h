#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An output file written whole or not at all. Into a regular file, or where
// none is yet, it writes a temporary file beside it (beside the file a
// symbolic link leads to, for a link) and renames it over the file only
// once everything is written and on the disk, keeping the old file's
// permissions; given up on, it removes the temporary and leaves what was
// there. A device, a FIFO or another file that is not regular is written
// directly, as such a file must be. A folder is refused.
class CReplacingFile {
 public:
  explicit CReplacingFile(std::string path);
  ~CReplacingFile();
  CReplacingFile(const CReplacingFile&) = delete;
  CReplacingFile& operator=(const CReplacingFile&) = delete;

  // False when the file cannot be made; Error() says why.
  [[nodiscard]] bool Open();
  // False when the bytes could not be written; Error() says why.
  [[nodiscard]] bool Write(const std::uint8_t* bytes, std::size_t size);
  // Puts the file in place. False when that failed; Error() says why, and
  // what was there stays.
  [[nodiscard]] bool Commit();

  [[nodiscard]] const std::string& Error() const { return m_error; }

 private:
  [[nodiscard]] bool Flush();
  [[nodiscard]] bool Fail(int error);
  void Discard();

  std::string m_path;       // where the file goes
  std::string m_temporary;  // empty when written directly
  int m_nDescriptor = -1;
  std::vector<std::uint8_t> m_buffer;
  std::string m_error;
};
