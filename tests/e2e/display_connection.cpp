/*
 * Reads an X display over one XCB connection: its pixels, titled windows, pointer and focus, and
 * the news that something changed. The constructor finds the root window and subscribes to its
 * events and to damage on it. Queries then make round trips to the server, while ForgetChanges and
 * WaitForChange work as a pair on the event queue and m_bChanged: forget, look, then wait. A null
 * m_pConnection marks a connection that failed to open, and the public queries answer empty then.
 */
#include "display_connection.h"

#include <poll.h>
#include <xcb/damage.h>

#include <QDeadlineTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace e2e {
namespace {

// A window tree deeper than this has a loop in it, or is no desktop's.
constexpr int kDeepestWindow = 16;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// XCB allocates replies with malloc and leaves them to the caller to free. A failed request gives
// null, which the pointer holds without calling free.
template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply) {
  return ReplyPointer<Reply>(reply, &std::free);
}

// The 0 lets the server create the atom if the name is new to it, so XCB_ATOM_NONE comes back only
// when the request fails.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto reply =
      Owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

CDisplayConnection::CDisplayConnection(const QString& display) {
  int screenNumber = 0;
  m_pConnection = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
  // xcb_connect returns an object even on failure, and that object still has to be disconnected.
  if (xcb_connection_has_error(m_pConnection) != 0) {
    m_problem = QStringLiteral("cannot connect to the X display ") + display;
    xcb_disconnect(m_pConnection);
    m_pConnection = nullptr;
    return;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection));
  // The number comes from the display's name: ":5.1" gives 1 and so one step to the second screen.
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  m_root = screens.data->root;
  m_screen = QSize(screens.data->width_in_pixels, screens.data->height_in_pixels);
  m_netWmName = Atom(m_pConnection, "_NET_WM_NAME");
  m_utf8String = Atom(m_pConnection, "UTF8_STRING");

  // The root hears of its children coming and going; the damage object of
  // every pixel that changes on the screen.
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  // Substructure events cover the root's direct children only; property events cover the root's
  // own properties.
  xcb_change_window_attributes(m_pConnection, m_root, XCB_CW_EVENT_MASK, &events);
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_pConnection, &xcb_damage_id);
  // The damage extension wants its version negotiated before its other requests.
  const auto version = Owned(xcb_damage_query_version_reply(
      m_pConnection, xcb_damage_query_version(m_pConnection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));
  if (damage != nullptr && damage->present != 0 && version) {
    m_nDamageEvent = damage->first_event;
    m_damage = xcb_generate_id(m_pConnection);
    // At this level the server reports once, when the damage goes from empty to non-empty, and
    // then stays silent until ForgetChanges empties it again.
    xcb_damage_create(m_pConnection, m_damage, m_root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
  }
  xcb_flush(m_pConnection);
}

CDisplayConnection::~CDisplayConnection() {
  if (m_pConnection != nullptr) xcb_disconnect(m_pConnection);
}

QImage CDisplayConnection::Screenshot() {
  if (m_pConnection == nullptr) return {};
  const auto reply = Owned(xcb_get_image_reply(
      m_pConnection,
      xcb_get_image(m_pConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 0, static_cast<std::uint16_t>(m_screen.width()),
                    static_cast<std::uint16_t>(m_screen.height()), ~0u),
      nullptr));
  // Four bytes a pixel: 800 by 600 makes 1,920,000 bytes. A reply of another length has another
  // layout and is refused.
  const std::size_t bytes = static_cast<std::size_t>(m_screen.width()) * static_cast<std::size_t>(m_screen.height()) * 4;
  // Xvfb's 24-bit screens hold a pixel in 32 bits, least significant byte
  // first: the layout of QImage's RGB32, but for the unused top byte.
  if (!reply || reply->depth != 24 || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) != bytes) {
    m_problem = QStringLiteral("the screen's pixels could not be read as 32-bit RGB");
    return {};
  }
  // Rows of 32-bit pixels need no padding in either layout, so one copy takes the whole image.
  QImage image(m_screen, QImage::Format_RGB32);
  std::memcpy(image.bits(), xcb_get_image_data(reply.get()), bytes);
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  // Makes the unused byte opaque, 0x00ff8040 becoming 0xffff8040, so that equal colours are also
  // equal as numbers.
  std::for_each(pixels, pixels + bytes / 4, [](QRgb& pixel) { pixel |= 0xff000000u; });
  return image;
}

QString CDisplayConnection::TitleOf(xcb_window_t window) {
  // The UTF-8 title is preferred; the older Latin-1 one is the fallback.
  for (const auto& [name, type] : {std::pair{m_netWmName, m_utf8String}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME),
                                                                                   xcb_atom_t(XCB_ATOM_STRING)}}) {
    // The length counts 32-bit units, so at most 4096 bytes of a title are read.
    const auto reply = Owned(xcb_get_property_reply(
        m_pConnection, xcb_get_property(m_pConnection, 0, window, name, type, 0, 1024), nullptr));
    // A property of another type than the one asked for comes back without a value, so the length
    // test also sends it on to the next name.
    if (reply && reply->format == 8 && xcb_get_property_value_length(reply.get()) > 0) {
      const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
      const int length = xcb_get_property_value_length(reply.get());
      return type == m_utf8String ? QString::fromUtf8(text, length) : QString::fromLatin1(text, length);
    }
  }
  return {};
}

// Walks depth first and lists a parent before its children. Windows may vanish between any two
// requests, so each reply is checked and a missing one merely skips that window.
void CDisplayConnection::ListChildren(xcb_window_t parent, std::vector<Window>& windows, int depth) {
  if (depth > kDeepestWindow) return;
  const auto tree = Owned(xcb_query_tree_reply(m_pConnection, xcb_query_tree(m_pConnection, parent), nullptr));
  if (!tree) return;  // gone since its parent was listed
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    const xcb_window_t child = children[i];
    const auto attributes = Owned(xcb_get_window_attributes_reply(
        m_pConnection, xcb_get_window_attributes(m_pConnection, child), nullptr));
    // Skips the whole subtree: nothing below an unviewable window is viewable.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    // An untitled window is not listed, but its children are still searched below.
    if (const QString title = TitleOf(child); !title.isEmpty()) {
      const auto geometry =
          Owned(xcb_get_geometry_reply(m_pConnection, xcb_get_geometry(m_pConnection, child), nullptr));
      // Geometry gives a position relative to the parent, so the window's own corner is translated
      // to the root: without borders, (4, 20) inside a frame at (100, 50) becomes (104, 70).
      const auto origin = Owned(xcb_translate_coordinates_reply(
          m_pConnection, xcb_translate_coordinates(m_pConnection, child, m_root, 0, 0), nullptr));
      if (geometry && origin)
        windows.push_back({child, title, QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height)});
    }
    ListChildren(child, windows, depth + 1);
  }
}

std::optional<std::vector<CDisplayConnection::Window>> CDisplayConnection::TitledWindows() {
  // On a broken connection the walk would find nothing and look like a desktop without windows;
  // nothing is answered instead.
  if (m_pConnection == nullptr || xcb_connection_has_error(m_pConnection) != 0) return std::nullopt;
  std::vector<Window> windows;
  ListChildren(m_root, windows, 0);
  return windows;
}

std::optional<QPoint> CDisplayConnection::Pointer() {
  if (m_pConnection == nullptr) return std::nullopt;
  const auto reply =
      Owned(xcb_query_pointer_reply(m_pConnection, xcb_query_pointer(m_pConnection, m_root), nullptr));
  if (!reply) return std::nullopt;
  return QPoint(reply->root_x, reply->root_y);
}

std::optional<std::uint32_t> CDisplayConnection::InputFocus() {
  if (m_pConnection == nullptr) return std::nullopt;
  const auto reply = Owned(xcb_get_input_focus_reply(m_pConnection, xcb_get_input_focus(m_pConnection), nullptr));
  // Neither value names a window: with the first, keys go nowhere; with the second, they follow
  // the pointer.
  if (!reply || reply->focus == XCB_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT) return std::nullopt;
  return reply->focus;
}

void CDisplayConnection::ForgetChanges() {
  if (m_pConnection == nullptr) return;
  // Events read so far are older than the repair below, and what they tell
  // of is what the caller looks at next. Events that come later may be
  // older too: they only make a wait end early, never miss a change.
  while (xcb_generic_event_t* event = xcb_poll_for_event(m_pConnection)) std::free(event);
  // Without this the damage stays non-empty and no further report comes. It follows the draining
  // above, which could otherwise throw away the report of a new change.
  if (m_damage != 0) xcb_damage_subtract(m_pConnection, m_damage, XCB_NONE, XCB_NONE);
  // No reply is awaited here, so the request could otherwise sit in the output buffer during the
  // wait.
  xcb_flush(m_pConnection);
  m_bChanged = false;
}

void CDisplayConnection::WaitForChange(Milliseconds timeout) {
  if (m_pConnection == nullptr) return;
  // Returns after kQuietLimit even if nothing was reported, so the caller has to look for itself
  // again.
  const QDeadlineTimer deadline(std::min(timeout, kQuietLimit));
  for (;;) {
    // The queue is emptied before sleeping, since XCB may already have read events off the socket,
    // where poll would not see them. Errors arrive here too, with type 0, and do not count as
    // changes.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_pConnection)) {
      // Any event: a damage report, or a window of the root's that changed.
      if ((event->response_type & 0x7f) != 0) m_bChanged = true;
      std::free(event);
    }
    if (m_bChanged || deadline.hasExpired() || xcb_connection_has_error(m_pConnection) != 0) return;
    pollfd watched{xcb_get_file_descriptor(m_pConnection), POLLIN, 0};
    (void)poll(&watched, 1, static_cast<int>(deadline.remainingTime()));
  }
}

}  // namespace e2e
