#pragma once

// The program's resources as plain data: what a resource script would hold.
// The binary assets (tile strip, icon) are compiled in as files; the lookups
// below name them by resource id.

#include <cstdint>
#include <span>
#include <utility>

namespace res {

// Menu: a flat list in resource-script order. A popup item is followed by
// its own items; kMenuEnd marks the last item of its level.
inline constexpr unsigned kMenuPopup = 0x0010;
inline constexpr unsigned kMenuEnd = 0x0080;

struct MenuItem {
  unsigned flags;    // kMenuPopup, kMenuEnd
  unsigned command;  // 0 for a popup
  const char* text;
};

// Accelerator flags as the window system defines them.
inline constexpr unsigned char kAccelVirtKey = 0x01;
inline constexpr unsigned char kAccelNoInvert = 0x02;
inline constexpr unsigned char kAccelShift = 0x04;
inline constexpr unsigned char kAccelControl = 0x08;
inline constexpr unsigned char kAccelAlt = 0x10;
inline constexpr unsigned char kAccelEnd = 0x80;
inline constexpr unsigned short kVirtualKeyF1 = 0x70;

struct AccelEntry {
  unsigned char flags;
  unsigned short key;
  unsigned short command;
};

// Window and control styles as the window system defines them, for building
// and reading dialog templates.
inline constexpr std::uint32_t kWsPopup = 0x80000000;
inline constexpr std::uint32_t kWsChild = 0x40000000;
inline constexpr std::uint32_t kWsVisible = 0x10000000;
inline constexpr std::uint32_t kWsCaption = 0x00C00000;
inline constexpr std::uint32_t kWsSysMenu = 0x00080000;
inline constexpr std::uint32_t kWsGroup = 0x00020000;
inline constexpr std::uint32_t kWsTabStop = 0x00010000;
inline constexpr std::uint32_t kDsModalFrame = 0x0080;
inline constexpr std::uint32_t kDsSetFont = 0x0040;
inline constexpr std::uint32_t kSsCenter = 0x0001;         // for class "static"
inline constexpr std::uint32_t kBsDefPushButton = 0x0001;  // for class "button"
inline constexpr int kIdOk = 1;  // the control id that ends a dialog with the OK result

struct DialogControl {
  const char* className;  // "static", "button"
  int id;
  const char* text;
  short x, y, cx, cy;  // dialog units
  std::uint32_t style;
  std::uint32_t exStyle;
};

struct DialogTemplate {
  std::uint32_t style;
  std::uint32_t exStyle;
  short x, y, cx, cy;  // dialog units
  const char* caption;
  short pointSize;
  const char* faceName;
  std::span<const DialogControl> controls;
};

// Fixed-part values of the version information.
inline constexpr std::uint32_t kVsFfiFileFlagsMask = 0x3F;
inline constexpr std::uint32_t kVsFfDebug = 0x01;
inline constexpr std::uint32_t kVosNtWindows32 = 0x00040004;
inline constexpr std::uint32_t kVftApp = 0x01;

struct VersionInfo {
  std::uint16_t fileVersion[4];
  std::uint16_t productVersion[4];
  std::uint32_t flagsMask;
  std::uint32_t flags;
  std::uint32_t os;
  std::uint32_t fileType;
  std::uint32_t fileSubtype;
  std::uint32_t dateMs, dateLs;
  const char* blockName;  // "041104b0"
  std::span<const std::pair<const char*, const char*>> strings;
  std::uint16_t translationLanguage;
  std::uint16_t translationCodePage;
};

// Lookups by resource id: an empty span or null when no such resource exists.
[[nodiscard]] std::span<const MenuItem> FindMenu(int id);
[[nodiscard]] std::span<const AccelEntry> FindAccelerators(int id);
[[nodiscard]] const DialogTemplate* FindDialog(int id);
[[nodiscard]] const char* FindString(int id);
[[nodiscard]] const VersionInfo& Version();                // version information 1
[[nodiscard]] const VersionInfo* FindVersionInfo(int id);  // &Version() for 1

// Paths of the compiled-in binary assets, for the window layer's image loaders.
[[nodiscard]] const char* FindBitmapPath(int id);     // ":/res/tiles.bmp" for 108
[[nodiscard]] const char* FindIconGroupPath(int id);  // ":/res/zandrel.ico" for 128

}  // namespace res
