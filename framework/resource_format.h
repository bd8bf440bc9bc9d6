#pragma once

// The resource format: how a program writes its resources as plain C++
// data, each under a resource id: menus, accelerator tables, dialog
// templates, strings, version information, and the compiled-in files of its
// bitmaps and icons. The program registers its set with the layer
// (framework/resource_registry.h), which finds what it needs there by id.
// Standard library only, so that the program's data builds without the layer.

#include <cstdint>
#include <span>
#include <utility>

#include "framework/command_ids.h"
#include "framework/window_styles.h"

// Menu: a flat list in resource-script order. A popup item is followed by
// its own items; MF_END marks the last item of its level.
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_CHECKED = 0x0008;
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_END = 0x0080;

struct MenuItem {
  unsigned flags;    // MF_ flags
  unsigned command;  // 0 for a popup
  const char* text;  // a tab separates the shortcut's name, shown right-aligned
};

// Accelerator table: a key, with its modifiers, that sends a command.
inline constexpr unsigned char FVIRTKEY = 0x01;   // `key` is a virtual key, else a character
inline constexpr unsigned char FNOINVERT = 0x02;  // the menu is not highlighted
inline constexpr unsigned char FSHIFT = 0x04;
inline constexpr unsigned char FCONTROL = 0x08;
inline constexpr unsigned char FALT = 0x10;
// Virtual keys F1 to F24 follow each other from here.
inline constexpr unsigned short VK_F1 = 0x70;

struct AccelEntry {
  unsigned char flags;  // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT
  unsigned short key;
  unsigned short command;
};

// Dialog template: the box and its controls, in dialog units. The controls'
// order is the tab order.
struct DialogControl {
  const char* className;  // "static", "button"
  int id;
  const char* text;
  short x, y, cx, cy;
  std::uint32_t style;  // WS_, SS_ and BS_ styles
  std::uint32_t exStyle;
};

struct DialogTemplate {
  std::uint32_t style;  // WS_ and DS_ styles
  std::uint32_t exStyle;
  short x, y, cx, cy;
  const char* caption;
  short pointSize;       // the font, with DS_SETFONT
  const char* faceName;
  std::span<const DialogControl> controls;
};

// Version information: always resource VS_VERSION_INFO.
inline constexpr int VS_VERSION_INFO = 1;
inline constexpr std::uint32_t VS_FFI_FILEFLAGSMASK = 0x3F;
inline constexpr std::uint32_t VS_FF_DEBUG = 0x01;
inline constexpr std::uint32_t VOS_NT_WINDOWS32 = 0x00040004;
inline constexpr std::uint32_t VFT_APP = 0x01;

struct VersionInfo {
  std::uint16_t fileVersion[4];
  std::uint16_t productVersion[4];
  std::uint32_t flagsMask;
  std::uint32_t flags;
  std::uint32_t os;
  std::uint32_t fileType;
  std::uint32_t fileSubtype;
  std::uint32_t dateMs, dateLs;
  const char* blockName;  // language and code page in hexadecimal, "041104b0"
  std::span<const std::pair<const char*, const char*>> strings;  // key, value
  std::uint16_t translationLanguage;
  std::uint16_t translationCodePage;
};

// A program's resources, each kind a list of resources under their ids.
struct MenuResource {
  int id;
  std::span<const MenuItem> items;
};
struct AcceleratorResource {
  int id;
  std::span<const AccelEntry> entries;
};
struct DialogResource {
  int id;
  const DialogTemplate* dialog;
};
struct StringResource {
  int id;
  const char* text;
};
struct VersionResource {
  int id;
  const VersionInfo* info;
};
// A compiled-in file (a bitmap, an icon group with its images), by the
// path that the window system's image readers open.
struct FileResource {
  int id;
  const char* path;
};

struct ResourceSet {
  std::span<const MenuResource> menus;
  std::span<const AcceleratorResource> accelerators;
  std::span<const DialogResource> dialogs;
  std::span<const StringResource> strings;
  std::span<const VersionResource> versions;
  std::span<const FileResource> bitmaps;
  std::span<const FileResource> iconGroups;
};
