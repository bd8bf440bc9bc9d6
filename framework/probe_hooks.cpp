/*
 * Each accessor returns a reference to its own static, empty at first, so an assigned observer
 * stays for later callers.
 */
#include "framework/probe_hooks.h"

namespace probe_hooks {

std::function<void(CWindow&, const CMessage&)>& DefaultHandling() {
  static std::function<void(CWindow&, const CMessage&)> observer;
  return observer;
}

std::function<void(CWindow*)>& WindowDeleted() {
  static std::function<void(CWindow*)> observer;
  return observer;
}

}  // namespace probe_hooks
