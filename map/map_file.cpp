#include "map_file.h"

#include <fstream>

std::int32_t LoadMapFile(std::int32_t* map) {
  std::ifstream file(kMapFileName, std::ios::in);
  if (!file) {
    return 0;
  }
  std::int32_t count = 0;
  for (;;) {
    // Only the low byte counts, read as signed: the end of the file (-1) and
    // every byte from 0x80 up are negative and end the reading, as does 0x00.
    const auto c = static_cast<std::int8_t>(static_cast<std::uint8_t>(file.get()));
    if (c <= 0 || count >= kMapFileCells) {
      break;
    }
    if (c >= '0' && c <= '9') {
      map[count] = c - '0';
      ++count;
    }
  }
  file.close();
  return 1;
}
