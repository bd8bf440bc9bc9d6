#pragma once

#include <cstdint>

#include "framework/window.h"
#include "framework/window_styles.h"

// Frame style: adds the active document's name to the title; without
// documents the title is the resource string alone.
inline constexpr std::uint32_t FWS_ADDTOTITLE = 0x00008000;

// A top-level frame window. Frame objects live on the heap: once the
// window is destroyed the object deletes itself.
class CFrameWindow : public CWindow {
 public:
  CFrameWindow();
  ~CFrameWindow() override;

  // Creates the window from the resources with `resourceId`: title from the
  // string table, icon from the icon group, menu bar from the menu and keys
  // from the accelerator table. Created hidden unless `style` has
  // WS_VISIBLE, at the default size: three quarters of the available screen
  // each way. The create message is handled before this returns; its -1
  // aborts the creation. Returns 1 when the window exists.
  int CreateFromResource(unsigned resourceId, std::uint32_t style);

 protected:
  const MessageTable* GetMessageTable() const override;
  void PostNcDestroy() override;

  static const MessageTable s_messageTable;
};
