/*
 * Defines the default handling and frame deletion that tests watch. The observers and the create
 * result are shared by the whole process and stay in force until they are set again, so a test
 * that changes them must put them back.
 */
#include "recording_window_defaults.h"

#include "framework/frame_window.h"
#include "framework/window_defaults.h"

namespace {

std::function<void(CWindow&, const CMessage&)>& DefaultObserver() {
  static std::function<void(CWindow&, const CMessage&)> observer;
  return observer;
}

std::function<void(const void*)>& DeletionObserver() {
  static std::function<void(const void*)> observer;
  return observer;
}

int g_nCreateResult = 0;

}  // namespace

void ObserveDefaultHandling(std::function<void(CWindow&, const CMessage&)> observer) {
  DefaultObserver() = std::move(observer);
}

void ObserveFrameDeletion(std::function<void(const void*)> observer) {
  DeletionObserver() = std::move(observer);
}

void SetDefaultCreateResult(int result) { g_nCreateResult = result; }

std::intptr_t DefaultHandling(CWindow& window, const CMessage& message) {
  if (const auto& observer = DefaultObserver()) observer(window, message);
  return message.Kind() == WM_CREATE ? g_nCreateResult : 0;
}

void DeleteFrameObject(CFrameWindow& frame) {
  // The address is taken before the delete and passed on as a plain pointer, for comparing only,
  // since the object is gone by then.
  const void* gone = &frame;
  delete &frame;
  if (const auto& observer = DeletionObserver()) observer(gone);
}
