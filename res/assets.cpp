// Where the compiled-in binary assets live; CMakeLists.txt puts them under ":/res".

#include "resource.h"
#include "resource_tables.h"

namespace res {

const char* FindBitmapPath(int id) {
  if (id == IDB_TILES) return ":/res/tiles.bmp";
  return nullptr;
}

const char* FindIconGroupPath(int id) {
  if (id == IDR_MAINFRAME) return ":/res/zandrel.ico";
  return nullptr;
}

}  // namespace res
