#pragma once

// The built program in a real X window: a display of the test's own, the
// program started in a directory holding the map1.txt the test wants, its
// window found by its title and its map seen painted on the screen.

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "child_process.h"
#include "desktop.h"
#include "screen_checks.h"
#include "virtual_display.h"

namespace e2e {

inline const QString kFrameTitle = QStringLiteral("Zandrel Foundation Application (Wnd,Msg,Menu,Ctl)");
inline const QString kAboutTitle = QStringLiteral("About Zandrel");
inline const QString kErrorTitle = QStringLiteral("Error A* Pathfinder");

// Guards only: every wait ends as soon as what it waits for is there. A
// loaded machine may leave a program that was just started without a
// processor for seconds, so the guards leave room for that.
inline constexpr Milliseconds kStartTimeout(30000);
inline constexpr Milliseconds kReactionTimeout(10000);

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override;
  // The virtual screen. Big enough that the frame's default size, three
  // quarters of the screen each way, leaves window colour right of and
  // below the map.
  [[nodiscard]] virtual QSize ScreenSize() const { return {1280, 1024}; }

  // Writes `values` as map1.txt and starts the program beside it; returns
  // once the window shows the whole map. Use with ASSERT_NO_FATAL_FAILURE.
  void Start(const MapValues& values);
  // Starts `program` in `workingDirectory`, where it finds a map of
  // `values`, and returns once the window shows it, `m_nScale` device
  // pixels to the pixel. Use with ASSERT_NO_FATAL_FAILURE.
  void StartProgram(const QString& program, const QString& workingDirectory, const MapValues& values);

  // A left click at a client pixel.
  void ClickClient(QPoint at);
  // Puts the pointer over `window` without clicking, where the keyboard
  // focus follows it.
  void PointAt(const QRect& window);
  void PressKey(const QString& name);

  // The screen as it is now.
  [[nodiscard]] QImage Screenshot();
  // Keeps the screenshot for a person to look at (see KeepScreenshot).
  void Keep(const QImage& shot, const QString& name) const;

  // Client pixels to screen pixels, and the client rectangle on the screen.
  [[nodiscard]] QPoint ToScreen(QPoint client) const { return m_clientOrigin + client * m_nScale; }
  [[nodiscard]] QRect MapOnScreen() const {
    return {m_clientOrigin, QSize(kMapWidth, kMapHeight) * m_nScale};
  }
  [[nodiscard]] QRect ClientOnScreen() const {
    return {m_clientOrigin, m_frame.bottomRight()};
  }

  std::unique_ptr<CVirtualDisplay> m_pDisplay;
  std::unique_ptr<CDesktop> m_pDesktop;
  // What the program starts with: the display's, on Qt's X11 platform.
  // Fixtures may add to it before starting the program.
  QProcessEnvironment m_environment;
  QTemporaryDir m_workDir;
  QTemporaryDir m_runtimeDir;
  // After the display: the program goes before its display does.
  CChildProcess m_program;
  MapValues m_values{};
  QRect m_frame;          // the frame window on the screen
  QPoint m_clientOrigin;  // client pixel (0, 0) on the screen
  int m_nScale = 1;       // device pixels to the program's pixel
};

}  // namespace e2e
