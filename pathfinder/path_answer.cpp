#include "pathfinder/path_answer.h"

namespace {

// A blocked end lies on a wall of the map or beside it, on the grid's
// border or beyond.
std::string Blocked(std::int32_t cell, const char* which) {
  return std::string("the ") + which + (IsMapCell(cell) ? " is on a wall" : " is outside the map");
}

}  // namespace

std::string RefusalWords(const RequestCells& cells) {
  switch (cells.refusal) {
    case RequestRefusal::kNone:
      break;
    case RequestRefusal::kDestinationBlocked:
      return Blocked(cells.destination, "destination");
    case RequestRefusal::kStartBlocked:
      return Blocked(cells.start, "start");
    case RequestRefusal::kSameCell:
      return "start and destination are on the same tile";
  }
  return {};
}
