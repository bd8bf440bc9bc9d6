// The compiled-in files under their resource ids; CMakeLists.txt puts them
// under ":/res".

#include "resource.h"
#include "resource_parts.h"
#include "resource_set.h"

namespace res {
namespace {

constexpr FileResource kBitmaps[] = {{IDB_TILES, kTileStripPath}};
constexpr FileResource kIconGroups[] = {{IDR_MAINFRAME, kIconPath}};

}  // namespace

std::span<const FileResource> Bitmaps() { return kBitmaps; }

std::span<const FileResource> IconGroups() { return kIconGroups; }

}  // namespace res
