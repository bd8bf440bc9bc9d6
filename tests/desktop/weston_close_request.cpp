// A weston module for the tests: on SIGUSR2, the compositor asks every
// desktop window to close, as a desktop's close button or close key asks
// through the compositor (xdg_toplevel.close). Loaded with
// weston --modules=<this file>.

#include <csignal>

extern "C" {
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <wayland-server.h>
}

namespace {

int CloseEveryWindow(int /*signal*/, void* data) {
  auto* compositor = static_cast<weston_compositor*>(data);
  weston_view* view = nullptr;
  wl_list_for_each(view, &compositor->view_list, link) {
    // The shell's own surfaces (background, panel) are no desktop windows.
    if (weston_desktop_surface* window = weston_surface_get_desktop_surface(view->surface); window != nullptr) {
      weston_desktop_surface_close(window);
    }
  }
  return 0;
}

}  // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int* /*argc*/, char* /*argv*/[]) {
  wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
  return wl_event_loop_add_signal(loop, SIGUSR2, CloseEveryWindow, compositor) != nullptr ? 0 : -1;
}
