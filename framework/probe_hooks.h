#pragma once

// Framework-internal: the points at which a test probe may watch the layer.
// Empty unless a test installs an observer (framework/test_probe.h).

#include <functional>

class CMessage;
class CWindow;

namespace probe_hooks {

// Called by the default create, size and left-press handling.
[[nodiscard]] std::function<void(CWindow&, const CMessage&)>& DefaultHandling();
// Called when a window object is deleted.
[[nodiscard]] std::function<void(CWindow*)>& WindowDeleted();

}  // namespace probe_hooks
