#include "explorer/end_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace {

constexpr std::array<int, 2> kEndSignals = {SIGTERM, SIGINT};

// The socket pair: the handler writes to [0], the loop reads [1]. Plain
// ints, as a handler may touch nothing else.
int g_sockets[2] = {-1, -1};

void OnEndSignal(int signal) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(signal);
  // A full socket already holds a request to end; one is enough.
  [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &byte, 1);
  errno = saved;
}

}  // namespace

CEndSignals::CEndSignals(QObject* parent) : QObject(parent) {
  if (g_sockets[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_sockets) != 0) {
    return;
  }
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kEndSignals) sigaction(signal, &action, nullptr);
  m_pNotifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
  connect(m_pNotifier, &QSocketNotifier::activated, this, &CEndSignals::OnSignalled);
}

CEndSignals::~CEndSignals() {
  if (m_pNotifier == nullptr) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndSignals) sigaction(signal, &action, nullptr);
  delete m_pNotifier;
  for (int& socket : g_sockets) {
    ::close(socket);
    socket = -1;
  }
}

void CEndSignals::OnSignalled() {
  unsigned char byte = 0;
  int signal = 0;
  while (::read(g_sockets[1], &byte, 1) == 1) signal = byte;
  if (signal != 0) emit EndRequested(signal);
}
