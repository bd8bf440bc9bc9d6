#pragma once

#include <cstdint>
#include <memory>

#include "framework/message.h"
#include "framework/message_table.h"
#include "framework/point.h"

// Show commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_SHOWDEFAULT = 10;

class CWindowHandle;

// A window object and, while it exists, the window it stands for. Every
// message goes through WindowProc, which looks it up in the class's message
// table, then in the base classes' tables, and otherwise gives it the
// default handling.
class CWindow {
 public:
  CWindow();
  virtual ~CWindow();
  CWindow(const CWindow&) = delete;
  CWindow& operator=(const CWindow&) = delete;

  // The one dispatch point.
  std::intptr_t WindowProc(const CMessage& message);

  int ShowWindow(int showCommand);
  // Dispatches the pending paint request at once, if anything is invalid.
  void UpdateWindow();
  // Marks the whole client area for repainting; the paint request comes
  // later from the message loop. A nonzero `erase` fills the area with the
  // window colour first.
  void Invalidate(int erase = 1);
  // Destroys the window; a frame object then deletes itself. Ending the main
  // window ends the message loop.
  int DestroyWindow();
  [[nodiscard]] bool HasWindow() const { return m_pHandle != nullptr; }

 protected:
  virtual const MessageTable* GetMessageTable() const;
  // Called once the window is gone: the last thing that touches the object.
  virtual void PostNcDestroy();

  // The default handling, callable from handlers; each returns the
  // default's result.
  int DefaultCreate(const CreateParams& params);
  void DefaultSize(unsigned sizeType, std::int32_t width, std::int32_t height);
  void DefaultLButtonDown(unsigned flags, Point point);

  static const MessageTable s_messageTable;

 private:
  friend class CWindowHandle;
  friend struct WindowAccess;

  std::intptr_t DefaultWindowProc(const CMessage& message);

  std::unique_ptr<CWindowHandle> m_pHandle;  // null while no window exists
};
