// The floor of a command's start: a program that reads the map and prints a
// line, built and linked as the path command is (the same compiler, flags
// and standard library), so that what a request costs above it is the
// command's own. process_floor MAP
#include <array>
#include <cstdint>
#include <cstdio>

#include "map/map_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: process_floor MAP\n");
    return 64;
  }
  std::array<std::int32_t, kMapFileCells> map{};
  const MapReadReport report = ReadMapFile(argv[1], map.data());
  if (!report.opened) {
    std::fprintf(stderr, "process_floor: %s\n", report.error.c_str());
    return 66;
  }
  std::printf("%d tiles, the first %d\n", report.digits, map[0]);
  return 0;
}
