// Menu 128 and accelerator table 128: Help > About and F1, both command ID_APP_ABOUT.

#include "resource.h"
#include "resource_parts.h"

namespace res {
namespace {

constexpr MenuItem kMainMenu[] = {
    {MF_POPUP | MF_END, 0, "&Help"},
    {MF_END, ID_APP_ABOUT, "&About Zandrel...\tF1"},
};

constexpr AccelEntry kMainAccelerators[] = {
    {FVIRTKEY, VK_F1, ID_APP_ABOUT},
};

constexpr MenuResource kMenus[] = {{IDR_MAINFRAME, kMainMenu}};
constexpr AcceleratorResource kAcceleratorTables[] = {{IDR_MAINFRAME, kMainAccelerators}};

}  // namespace

std::span<const MenuResource> Menus() { return kMenus; }

std::span<const AcceleratorResource> AcceleratorTables() { return kAcceleratorTables; }

}  // namespace res
