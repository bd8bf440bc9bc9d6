#pragma once

#include "framework/application.h"

// The application: starts the one frame window.
class CTheApp : public CApplication {
 public:
  CTheApp() = default;
  ~CTheApp() override;

  int InitInstance() override;
};
