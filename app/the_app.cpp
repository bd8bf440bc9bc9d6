#include "app/the_app.h"

#include "app/map_frame.h"
#include "framework/debug_trace.h"

CTheApp::~CTheApp() = default;

int CTheApp::InitInstance() {
  DebugTrace("%s", "CTheApp::InitInstance\n");
  EnableThreeDimensionalLook();
  // The frame deletes itself when its window is destroyed.
  auto* frame = new CMapFrame;
  m_pMainWindow = frame;
  frame->ShowWindow(m_nCmdShow);
  frame->UpdateWindow();
  return 1;
}
