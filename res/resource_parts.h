#pragma once

// Each file's part of the program's resource set.

#include <span>

#include "framework/resource_format.h"

namespace res {

[[nodiscard]] std::span<const MenuResource> Menus();                      // menu.cpp
[[nodiscard]] std::span<const AcceleratorResource> AcceleratorTables();   // menu.cpp
[[nodiscard]] std::span<const DialogResource> Dialogs();                  // about_dialog.cpp
[[nodiscard]] std::span<const StringResource> Strings();                  // string_table.cpp
[[nodiscard]] std::span<const VersionResource> Versions();                // version_info.cpp
[[nodiscard]] std::span<const FileResource> Bitmaps();                    // assets.cpp
[[nodiscard]] std::span<const FileResource> IconGroups();                 // assets.cpp

}  // namespace res
