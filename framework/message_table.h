#pragma once

#include <cstdint>
#include <span>

#include "framework/message.h"
#include "framework/point.h"

class CWindow;

// Decodes a message's arguments and calls the window's handler.
using MessageHandler = std::intptr_t (*)(CWindow& window, const CMessage& message);

// One row of a window class's message table. `code` and the id range are
// matched only for WM_COMMAND.
struct MessageEntry {
  unsigned message;
  unsigned code;
  unsigned firstId;
  unsigned lastId;
  MessageHandler handler;
};

// A class's rows and the table of its base class (null at the root).
struct MessageTable {
  const MessageTable* base;
  std::span<const MessageEntry> entries;
};

namespace message_rows {

template <class F>
struct HandlerClass;
template <class T, class R, class... A>
struct HandlerClass<R (T::*)(A...)> {
  using type = T;
};

template <auto F>
using ClassOf = typename HandlerClass<decltype(F)>::type;

}  // namespace message_rows

// Row builders, one per handler shape. Used inside a class's message-table
// accessor, where the class's own handlers are accessible:
//   static constexpr MessageEntry kRows[] = {CreateRow<&CMyFrame::OnCreate>(), ...};

// int OnCreate(const CreateParams&): 0 goes on, -1 aborts the creation.
template <auto F>
constexpr MessageEntry CreateRow() {
  return {WM_CREATE, 0, 0, 0, [](CWindow& w, const CMessage& m) -> std::intptr_t {
            return (static_cast<message_rows::ClassOf<F>&>(w).*F)(m.Params());
          }};
}

// void OnSize(unsigned sizeType, int width, int height)
template <auto F>
constexpr MessageEntry SizeRow() {
  return {WM_SIZE, 0, 0, 0, [](CWindow& w, const CMessage& m) -> std::intptr_t {
            (static_cast<message_rows::ClassOf<F>&>(w).*F)(m.SizeType(), m.Width(), m.Height());
            return 0;
          }};
}

// void OnPaint()
template <auto F>
constexpr MessageEntry PaintRow() {
  return {WM_PAINT, 0, 0, 0, [](CWindow& w, const CMessage&) -> std::intptr_t {
            (static_cast<message_rows::ClassOf<F>&>(w).*F)();
            return 0;
          }};
}

// void OnCommand(), for the commands firstId..lastId with notification `code`.
template <auto F>
constexpr MessageEntry CommandRangeRow(unsigned code, unsigned firstId, unsigned lastId) {
  return {WM_COMMAND, code, firstId, lastId, [](CWindow& w, const CMessage&) -> std::intptr_t {
            (static_cast<message_rows::ClassOf<F>&>(w).*F)();
            return 0;
          }};
}

// void OnLButtonDown(unsigned flags, Point point)
template <auto F>
constexpr MessageEntry LButtonDownRow() {
  return {WM_LBUTTONDOWN, 0, 0, 0, [](CWindow& w, const CMessage& m) -> std::intptr_t {
            (static_cast<message_rows::ClassOf<F>&>(w).*F)(m.KeyFlags(), m.Position());
            return 0;
          }};
}
