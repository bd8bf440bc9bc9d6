// The string table: the frame's title and two strings that nothing loads.

#include "resource.h"
#include "resource_parts.h"

namespace res {
namespace {

constexpr StringResource kStrings[] = {
    {IDR_MAINFRAME, "Zandrel Foundation Application (Wnd,Msg,Menu,Ctl)"},
    {IDS_HELLO, "Zandrel Windows!"},
    {IDS_OPEN_PROMPT, "Opens the selected item"},
};

}  // namespace

std::span<const StringResource> Strings() { return kStrings; }

}  // namespace res
