#pragma once

#include <thread>

// The desktop's session bus joined on a thread of its own while the window
// is built. Qt's accessibility asks for the bus at the window's first label
// and waits there until it is joined (a connection and a greeting, or where
// there is no bus, a search for one); joined meanwhile, it is ready when the
// label asks. Made once the application object is, as the bus needs it;
// waits for its thread when it goes. Does nothing where Qt has no D-Bus.
class CSessionBusPreload {
 public:
  CSessionBusPreload();
  ~CSessionBusPreload();
  CSessionBusPreload(const CSessionBusPreload&) = delete;
  CSessionBusPreload& operator=(const CSessionBusPreload&) = delete;

 private:
  std::thread m_joiner;
};
