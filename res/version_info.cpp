// Version information 1: one string block for Japanese (0x0411) in UTF-16 (1200).

#include "resource.h"
#include "resource_parts.h"
#include "resource_set.h"

namespace res {
namespace {

constexpr std::uint16_t kCodePageUtf16 = 1200;

constexpr std::pair<const char*, const char*> kVersionStrings[] = {
    {"Comments", "A* path search on a tile map: click a start, then a destination"},
    {"CompanyName", "The Zandrel team"},
    {"FileDescription", "Zandrel A* path-search demonstration"},
    {"FileVersion", "1, 0, 0, 1"},
    {"InternalName", "zandrel"},
    {"LegalCopyright", "Copyright (C) the Zandrel team"},
    {"OriginalFilename", "zandrel"},
    {"ProductName", "Zandrel"},
    {"ProductVersion", "1, 0, 0, 1"},
};

// The key "041104b0" is the language 0x0411 followed by the code page in hex, since 1200 is
// 0x04b0. It is a literal, so a change to kCodePageUtf16 or the language must be repeated in it.
// The two numeric versions likewise have to be kept equal to the "1, 0, 0, 1" texts in
// kVersionStrings by hand.
constexpr VersionInfo kVersion = {
    {1, 0, 0, 1},
    {1, 0, 0, 1},
    VS_FFI_FILEFLAGSMASK,
    VS_FF_DEBUG,
    VOS_NT_WINDOWS32,
    VFT_APP,
    0,
    0, 0,
    "041104b0",
    kVersionStrings,
    kResourceLanguage,
    kCodePageUtf16,
};

// Points at kVersion, which has static storage, so the pointer stays valid for the whole run.
constexpr VersionResource kVersions[] = {{VS_VERSION_INFO, &kVersion}};

}  // namespace

const VersionInfo& Version() { return kVersion; }

std::span<const VersionResource> Versions() { return kVersions; }

}  // namespace res
