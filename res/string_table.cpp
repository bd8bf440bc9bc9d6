// The string table: the frame's title and two strings that nothing loads.

#include "resource.h"
#include "resource_tables.h"

namespace res {

const char* FindString(int id) {
  switch (id) {
    case IDR_MAINFRAME: return "Zandrel Foundation Application (Wnd,Msg,Menu,Ctl)";
    case IDS_HELLO: return "Zandrel Windows!";
    case IDS_OPEN_PROMPT: return "Opens the selected item";
    default: return nullptr;
  }
}

}  // namespace res
