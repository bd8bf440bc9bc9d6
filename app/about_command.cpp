/*
 * Shows the about box; DoModal returns only once it is closed.
 */
#include "app/map_frame.h"
#include "framework/dialog.h"
#include "res/resource.h"

void CMapFrame::OnAbout() {
  CDialog about(IDD_ABOUTBOX);
  about.DoModal();
}
