#pragma once

#include "framework/command_ids.h"

class CWindow;

// A dialog box made from a dialog template resource.
class CDialog {
 public:
  // With no parent, the application's main window owns the box.
  explicit CDialog(unsigned templateId, CWindow* parent = nullptr);
  ~CDialog();
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // Creates the box, centred over its owner, disables the owner and runs
  // until OK or Enter (IDOK) or Esc or the close box (IDCANCEL), then
  // enables the owner again and destroys the box. Returns -1 when the box
  // cannot be made.
  int DoModal();

 private:
  unsigned m_nTemplateId;
  CWindow* m_pParent;
};
