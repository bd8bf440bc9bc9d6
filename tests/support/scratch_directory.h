#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh directory that is the working directory for the object's life;
// the previous working directory comes back and the folder is removed after.
class CScratchDirectory {
 public:
  CScratchDirectory();
  ~CScratchDirectory();
  CScratchDirectory(const CScratchDirectory&) = delete;
  CScratchDirectory& operator=(const CScratchDirectory&) = delete;

  // Writes `bytes` exactly, in binary, to `name` in the directory.
  void WriteFile(const char* name, std::string_view bytes) const;
  [[nodiscard]] std::string Path() const { return m_path.string(); }

 private:
  std::filesystem::path m_previous;
  std::filesystem::path m_path;
};
