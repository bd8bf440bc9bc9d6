// Dialog 130: the About box, a classic dialog template in dialog units.

#include "resource.h"
#include "resource_parts.h"

namespace res {
namespace {

constexpr std::uint32_t kCentredText = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER;
constexpr std::uint32_t kDefaultButton = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;

// In tab order; the texts span the box's full width of 144 units.
constexpr DialogControl kAboutControls[] = {
    {"static", IDC_STATIC, "Microsoft Windows", 0, 5, 144, 8, kCentredText, 0},
    {"static", IDC_STATIC, "Microsoft Foundation Classes", 0, 14, 144, 8, kCentredText, 0},
    {"static", IDC_STATIC, "Zandrel, Windows!", 0, 23, 144, 8, kCentredText, 0},
    {"static", IDC_STATIC, "Version 3.0", 0, 36, 144, 8, kCentredText, 0},
    {"button", IDOK, "OK", 56, 53, 32, 14, kDefaultButton, 0},
};

constexpr DialogTemplate kAboutBox = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    34, 22, 144, 75,
    "About Zandrel",
    8, "Helv",
    kAboutControls,
};

constexpr DialogResource kDialogs[] = {{IDD_ABOUTBOX, &kAboutBox}};

}  // namespace

std::span<const DialogResource> Dialogs() { return kDialogs; }

}  // namespace res
