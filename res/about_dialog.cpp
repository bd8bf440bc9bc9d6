// Dialog 130: the About box, a classic dialog template in dialog units.

#include "resource.h"
#include "resource_tables.h"

namespace res {
namespace {

constexpr std::uint32_t kCentredText = kWsChild | kWsVisible | kWsGroup | kSsCenter;
constexpr std::uint32_t kDefaultButton =
    kWsChild | kWsVisible | kWsGroup | kWsTabStop | kBsDefPushButton;

// In tab order; the texts span the box's full width of 144 units.
constexpr DialogControl kAboutControls[] = {
    {"static", IDC_STATIC, "Microsoft Windows", 0, 5, 144, 8, kCentredText, 0},
    {"static", IDC_STATIC, "Microsoft Foundation Classes", 0, 14, 144, 8, kCentredText, 0},
    {"static", IDC_STATIC, "Zandrel, Windows!", 0, 23, 144, 8, kCentredText, 0},
    {"static", IDC_STATIC, "Version 3.0", 0, 36, 144, 8, kCentredText, 0},
    {"button", kIdOk, "OK", 56, 53, 32, 14, kDefaultButton, 0},
};

constexpr DialogTemplate kAboutBox = {
    kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont,
    0,
    34, 22, 144, 75,
    "About Zandrel",
    8, "Helv",
    kAboutControls,
};

}  // namespace

const DialogTemplate* FindDialog(int id) {
  if (id == IDD_ABOUTBOX) return &kAboutBox;
  return nullptr;
}

}  // namespace res
