#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT (a desktop logging out, kill, Ctrl+C in a terminal)
// as a request to end, told on the event loop: the handler only writes the
// signal's number to a socket, which the loop reads. One at a time.
class CEndSignals : public QObject {
  Q_OBJECT

 public:
  explicit CEndSignals(QObject* parent = nullptr);
  ~CEndSignals() override;
  CEndSignals(const CEndSignals&) = delete;
  CEndSignals& operator=(const CEndSignals&) = delete;

  // False, with the handlers left as they were, when they could not be set.
  [[nodiscard]] bool Watching() const { return m_pNotifier != nullptr; }

 signals:
  void EndRequested(int signal);

 private:
  void OnSignalled();

  QSocketNotifier* m_pNotifier = nullptr;
};
