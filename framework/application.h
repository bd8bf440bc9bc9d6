#pragma once

class CWindow;

// The program's application object derives from this. Exactly one exists at
// a time; it registers itself when constructed. The layer's main routine
// makes the window system ready, then calls Run.
class CApplication {
 public:
  CApplication();
  virtual ~CApplication();
  CApplication(const CApplication&) = delete;
  CApplication& operator=(const CApplication&) = delete;

  [[nodiscard]] static CApplication* Current();

  // Start-up of the program: nonzero goes on to run the message loop.
  virtual int InitInstance();

  // Calls InitInstance, runs the message loop until a quit request or until
  // the main window is destroyed, destroys whatever window is still open,
  // and returns the exit code. Needs a running window system (QApplication).
  [[nodiscard]] int Run();

  [[nodiscard]] CWindow* MainWindow() const { return m_pMainWindow; }

  // Dialogs and controls get the three-dimensional look. This window system
  // draws them that way already; the request is accepted and does nothing.
  int EnableThreeDimensionalLook();

 protected:
  // Not owned: a frame deletes itself when its window is destroyed.
  CWindow* m_pMainWindow = nullptr;
  // How the main window is first shown.
  int m_nCmdShow;

 private:
  friend class CWindow;
  void ForgetMainWindow() { m_pMainWindow = nullptr; }
};
