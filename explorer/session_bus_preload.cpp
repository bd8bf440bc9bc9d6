#include "explorer/session_bus_preload.h"

#if ZANDREL_SESSION_BUS
#include <QDBusConnection>
#endif

// Qt keeps the one session bus connection for the process, for every thread
// that asks, and makes it once.
CSessionBusPreload::CSessionBusPreload() {
#if ZANDREL_SESSION_BUS
  m_joiner = std::thread([] { static_cast<void>(QDBusConnection::sessionBus().isConnected()); });
#endif
}

CSessionBusPreload::~CSessionBusPreload() {
  if (m_joiner.joinable()) m_joiner.join();
}
