/*
 * Each factory fills the constructor's slots in the order kind, id, code, flags, point,
 * parameters, leaving unused ones zero or null.
 */
#include "framework/message.h"

// Stores only the address, so params must outlive the message.
CMessage CMessage::Create(const CreateParams& params) {
  return {WM_CREATE, 0, 0, 0, {}, &params};
}

CMessage CMessage::Destroy() { return {WM_DESTROY, 0, 0, 0, {}, nullptr}; }

CMessage CMessage::Size(unsigned sizeType, std::int32_t width, std::int32_t height) {
  return {WM_SIZE, 0, 0, sizeType, {width, height}, nullptr};
}

CMessage CMessage::Paint() { return {WM_PAINT, 0, 0, 0, {}, nullptr}; }

CMessage CMessage::Command(unsigned id, unsigned code) {
  return {WM_COMMAND, id, code, 0, {}, nullptr};
}

CMessage CMessage::LButtonDown(unsigned flags, Point point) {
  return {WM_LBUTTONDOWN, 0, 0, flags, point, nullptr};
}
