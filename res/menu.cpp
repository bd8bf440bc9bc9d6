// Menu 128 and accelerator table 128: Help > About and F1, both command ID_APP_ABOUT.

#include "resource.h"
#include "resource_tables.h"

namespace res {
namespace {

constexpr MenuItem kMainMenu[] = {
    {kMenuPopup | kMenuEnd, 0, "&Help"},
    {kMenuEnd, ID_APP_ABOUT, "&About Zandrel...\tF1"},
};

constexpr AccelEntry kMainAccelerators[] = {
    {kAccelVirtKey | kAccelEnd, kVirtualKeyF1, ID_APP_ABOUT},
};

}  // namespace

std::span<const MenuItem> FindMenu(int id) {
  if (id == IDR_MAINFRAME) return kMainMenu;
  return {};
}

std::span<const AccelEntry> FindAccelerators(int id) {
  if (id == IDR_MAINFRAME) return kMainAccelerators;
  return {};
}

}  // namespace res
