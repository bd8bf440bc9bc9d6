#pragma once

// The test's own connection to its X display: the screen's pixels read
// straight from the server, the viewable windows with their titles, the
// pointer, and a wait for the next change of any of them. The DAMAGE
// extension tells of every change of the screen's pixels, the root window
// of every top-level window mapped, unmapped, moved or restacked; so a
// test waits for the screen to change instead of looking again and again.

#include <xcb/xcb.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "child_process.h"

namespace e2e {

class CDisplayConnection {
 public:
  explicit CDisplayConnection(const QString& display);
  ~CDisplayConnection();
  CDisplayConnection(const CDisplayConnection&) = delete;
  CDisplayConnection& operator=(const CDisplayConnection&) = delete;

  [[nodiscard]] bool IsOpen() const { return m_pConnection != nullptr; }
  [[nodiscard]] const QString& Problem() const { return m_problem; }

  // The whole screen as RGB32; a null image when it could not be read.
  [[nodiscard]] QImage Screenshot();

  struct Window {
    std::uint32_t id;
    QString title;  // _NET_WM_NAME, else WM_NAME
    QRect rect;     // on the screen
  };
  // Every viewable window that has a title, parents before children;
  // nothing when the tree could not be read.
  [[nodiscard]] std::optional<std::vector<Window>> TitledWindows();

  [[nodiscard]] std::optional<QPoint> Pointer();
  // The window that has the keyboard focus; nothing when there is none or
  // it could not be asked.
  [[nodiscard]] std::optional<std::uint32_t> InputFocus();

  // Forgets the changes so far: what WaitForChange waits for is a change
  // after this call. Call it before looking at what is to change.
  void ForgetChanges();
  // Returns once the screen or the windows have changed since
  // ForgetChanges, or `timeout` has passed. A change that neither shows on
  // the screen nor touches a top-level window (a property of a window
  // inside another) sends no event: the wait then ends after kQuietLimit
  // at the latest, so that the caller looks again.
  void WaitForChange(Milliseconds timeout);
  static constexpr Milliseconds kQuietLimit{250};

 private:
  [[nodiscard]] QString TitleOf(xcb_window_t window);
  void ListChildren(xcb_window_t parent, std::vector<Window>& windows, int depth);

  xcb_connection_t* m_pConnection = nullptr;
  xcb_window_t m_root = 0;
  QSize m_screen;
  std::uint8_t m_nDamageEvent = 0;  // the damage extension's first event code
  std::uint32_t m_damage = 0;
  xcb_atom_t m_netWmName = 0;
  xcb_atom_t m_utf8String = 0;
  bool m_bChanged = false;  // a change came since ForgetChanges
  QString m_problem;
};

}  // namespace e2e
