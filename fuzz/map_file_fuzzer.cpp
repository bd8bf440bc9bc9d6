// Fuzzes the map file reader. The input is the whole of "map1.txt", byte for
// byte; the reader fills a map with guard cells on both sides, and every cell
// must end up holding exactly what the reading rules say: the digits read,
// in order, then nothing written past them.
//
// Seeds (corpus/map_file/, written by make_corpus): the same map as 30 rows
// with LF and with CR LF line ends and as one line of comma-separated
// digits; 1201 digits; digits mixed with signs, letters and control bytes;
// and digits cut short by a byte 0x00 or an accented letter, and digits after a
// UTF-8 byte-order mark.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "map/map_file.h"

namespace {

constexpr std::size_t kGuardCells = 64;
constexpr std::size_t kMapCells = kMapFileCells;
constexpr std::int32_t kUntouched = -0x5A5A5A5B;  // no digit gives it

// A folder of the run's own, made once and removed at exit: making one per
// input would cost more than the reading.
class CScratchFolder {
 public:
  CScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-fuzz-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr, "cannot create a scratch folder");
    m_path = pattern;
  }
  ~CScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  CScratchFolder(const CScratchFolder&) = delete;
  CScratchFolder& operator=(const CScratchFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// The reader opens its file by a relative name, so it runs inside the folder;
// everything else stays in the caller's directory, where libFuzzer's own
// relative paths (corpus, artifacts) point.
class CWorkingDirectory {
 public:
  explicit CWorkingDirectory(const std::filesystem::path& path) : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~CWorkingDirectory() { std::filesystem::current_path(m_previous); }
  CWorkingDirectory(const CWorkingDirectory&) = delete;
  CWorkingDirectory& operator=(const CWorkingDirectory&) = delete;

 private:
  std::filesystem::path m_previous;
};

void WriteMapFile(const std::filesystem::path& folder, std::string_view bytes) {
  std::ofstream out(folder / kMapFileName, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out), "cannot write the map file");
}

// The values the reader must store, worked out from the bytes alone.
std::vector<std::int32_t> ExpectedValues(std::string_view bytes) {
  std::vector<std::int32_t> values;
  // A UTF-8 byte-order mark at the very start is passed over.
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    bytes.remove_prefix(3);
  }
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == 0x00 || byte >= 0x80 || values.size() == kMapCells) {
      break;
    }
    if (byte >= '0' && byte <= '9') {
      values.push_back(byte - '0');
    }
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const CScratchFolder folder;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  WriteMapFile(folder.Path(), bytes);

  std::array<std::int32_t, kGuardCells + kMapCells + kGuardCells> cells;
  cells.fill(kUntouched);
  std::int32_t opened = 0;
  {
    const CWorkingDirectory inside(folder.Path());
    opened = LoadMapFile(cells.data() + kGuardCells);
  }
  Require(opened == 1, "the map file exists but was not opened");

  const std::vector<std::int32_t> expected = ExpectedValues(bytes);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool read = i >= kGuardCells && i - kGuardCells < expected.size();
    if (!read) {
      Require(cells[i] == kUntouched, "a cell past the digits read was written");
      continue;
    }
    Require(cells[i] >= 0 && cells[i] <= 9, "a stored value is not 0 to 9");
    Require(cells[i] == expected[i - kGuardCells], "a stored value is not the digit read");
  }
  return 0;
}
