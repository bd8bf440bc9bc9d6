#pragma once

// The program's resources, written in the framework's resource format. The
// program registers the set with the window layer; companion programs read
// the parts they share with it from here, without the layer.

#include "framework/resource_format.h"

namespace res {

// Every resource of the program under its id (resource.h).
[[nodiscard]] const ResourceSet& ProgramResources();

// The version information, VS_VERSION_INFO.
[[nodiscard]] const VersionInfo& Version();

// The compiled-in files as Qt resource paths: the tile strip (bitmap
// IDB_TILES) and the icon with its two images (icon group IDR_MAINFRAME).
inline constexpr const char* kTileStripPath = ":/res/tiles.bmp";
inline constexpr const char* kIconPath = ":/res/zandrel.ico";

}  // namespace res
