/*
 * Creates a uniquely named temporary directory and makes it the working directory of the whole
 * process, so relative file names land there until the destructor leaves and deletes it.
 */
#include "scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

CScratchDirectory::CScratchDirectory() : m_previous(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a scratch directory");
  }
  m_path = pattern;
  std::filesystem::current_path(m_path);
}

CScratchDirectory::~CScratchDirectory() {
  std::error_code ignored;
  // Leaves the folder before deleting it. Errors are dropped, as a destructor must not throw.
  std::filesystem::current_path(m_previous, ignored);
  std::filesystem::remove_all(m_path, ignored);
}

void CScratchDirectory::WriteFile(const char* name, std::string_view bytes) const {
  std::ofstream out(m_path / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
