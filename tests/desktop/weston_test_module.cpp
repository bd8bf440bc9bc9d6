// A weston module for the tests. On SIGUSR2 the compositor asks every
// desktop window to close, as a desktop's close button or close key asks
// through the compositor (xdg_toplevel.close). And when the environment
// names a FIFO in ZANDREL_WESTON_REPAINTS, every repaint of an output
// writes a byte to it, so that a test waits for the screen to change
// instead of looking again and again. Loaded with
// weston --modules=<this file>.

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <list>

extern "C" {
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <wayland-server.h>
}

namespace {

int g_repaints = -1;                  // the FIFO's write end
std::list<wl_listener> g_listeners;  // for weston's lifetime: it holds their links

int CloseEveryWindow(int /*signal*/, void* data) {
  auto* compositor = static_cast<weston_compositor*>(data);
  // Every view the shell has put in a layer: what is mapped, whether or
  // not a repaint has shown it yet.
  int asked = 0;
  weston_layer* layer = nullptr;
  wl_list_for_each(layer, &compositor->layer_list, link) {
    weston_view* view = nullptr;
    wl_list_for_each(view, &layer->view_list.link, layer_link.link) {
      // The shell's own surfaces (background, panel) are no desktop windows.
      if (weston_desktop_surface* window = weston_surface_get_desktop_surface(view->surface); window != nullptr) {
        weston_desktop_surface_close(window);
        ++asked;
      }
    }
  }
  weston_log("zandrel test module: asked %d window(s) to close\n", asked);
  return 0;
}

void Listen(wl_signal* signal, wl_notify_func_t notify) {
  wl_listener& listener = g_listeners.emplace_back();
  listener.notify = notify;
  wl_signal_add(signal, &listener);
}

void OnRepainted(wl_listener* /*listener*/, void* /*output*/) {
  // A full FIFO already tells the reader that something changed.
  const char repainted = 1;
  (void)!write(g_repaints, &repainted, 1);
}

void OnOutputCreated(wl_listener* /*listener*/, void* output) {
  Listen(&static_cast<weston_output*>(output)->frame_signal, OnRepainted);
}

}  // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* compositor, int* /*argc*/, char* /*argv*/[]) {
  if (const char* fifo = std::getenv("ZANDREL_WESTON_REPAINTS"); fifo != nullptr) {
    g_repaints = open(fifo, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (g_repaints >= 0) {
      weston_output* output = nullptr;
      wl_list_for_each(output, &compositor->output_list, link) OnOutputCreated(nullptr, output);
      Listen(&compositor->output_created_signal, OnOutputCreated);
    }
  }
  wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
  return wl_event_loop_add_signal(loop, SIGUSR2, CloseEveryWindow, compositor) != nullptr ? 0 : -1;
}
