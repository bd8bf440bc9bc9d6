/*
 * Creates the frame widget and later retires it, unless it is already gone.
 */
#include "framework/window_handle.h"

CWindowHandle::CWindowHandle(CWindow& owner) : m_pFrame(new CFrameWidget(owner)) {}

CWindowHandle::~CWindowHandle() {
  if (m_pFrame.isNull()) return;
  m_pFrame->Detach();
  m_pFrame->hide();
  m_pFrame->deleteLater();
}
