#pragma once

#include <cstdint>

#include "framework/point.h"

// Message kinds, with the numbers the window system gives them.
inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_SIZE = 0x0005;
inline constexpr unsigned WM_PAINT = 0x000F;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;

// Size types delivered with WM_SIZE.
inline constexpr unsigned SIZE_RESTORED = 0;
inline constexpr unsigned SIZE_MINIMIZED = 1;
inline constexpr unsigned SIZE_MAXIMIZED = 2;

// Key-state flags delivered with mouse presses.
inline constexpr unsigned MK_LBUTTON = 0x0001;
inline constexpr unsigned MK_RBUTTON = 0x0002;
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;
inline constexpr unsigned MK_MBUTTON = 0x0010;

// Notification code of a command that comes from a menu item or an accelerator.
inline constexpr unsigned kCommandFromMenu = 0;

class CWindow;

// What a window is created with; handed to its create handler.
struct CreateParams {
  std::uint32_t style;
  std::int32_t x, y, cx, cy;  // outer geometry in screen pixels
  const char* title;
};

// One message: its kind and the arguments that kind carries. A small value,
// read through accessors; the factories below are the only way to make one.
class CMessage {
 public:
  [[nodiscard]] static CMessage Create(const CreateParams& params);
  [[nodiscard]] static CMessage Destroy();
  [[nodiscard]] static CMessage Size(unsigned sizeType, std::int32_t width, std::int32_t height);
  [[nodiscard]] static CMessage Paint();
  [[nodiscard]] static CMessage Command(unsigned id, unsigned code);
  [[nodiscard]] static CMessage LButtonDown(unsigned flags, Point point);

  [[nodiscard]] unsigned Kind() const { return m_nKind; }
  // WM_COMMAND
  [[nodiscard]] unsigned CommandId() const { return m_nId; }
  [[nodiscard]] unsigned NotifyCode() const { return m_nCode; }
  // WM_SIZE
  [[nodiscard]] unsigned SizeType() const { return m_nFlags; }
  [[nodiscard]] std::int32_t Width() const { return m_point.x; }
  [[nodiscard]] std::int32_t Height() const { return m_point.y; }
  // WM_LBUTTONDOWN
  [[nodiscard]] unsigned KeyFlags() const { return m_nFlags; }
  [[nodiscard]] Point Position() const { return m_point; }
  // WM_CREATE; valid only while the message is being handled
  [[nodiscard]] const CreateParams& Params() const { return *m_pParams; }

 private:
  CMessage(unsigned kind, unsigned id, unsigned code, unsigned flags, Point point,
           const CreateParams* params)
      : m_nKind(kind), m_nId(id), m_nCode(code), m_nFlags(flags), m_point(point),
        m_pParams(params) {}

  unsigned m_nKind;
  unsigned m_nId;
  unsigned m_nCode;
  unsigned m_nFlags;
  Point m_point;
  const CreateParams* m_pParams;
};
