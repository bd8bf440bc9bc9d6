#pragma once

// Framework-internal: top-level windows that another X client destroys.

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <vector>

class QWidget;

// Another X client can destroy one of the program's windows outright
// (xdotool windowclose, xkill's gentler cousins); Qt does not notice and
// keeps running without it. This watch closes such a window as its close
// box would, after ending any modal box first, since the window's handlers
// may be waiting for that box. X errors about the vanished window, which
// Qt's own clean-up then causes, are expected and kept quiet.
class CDestroyedWindowWatch : public QAbstractNativeEventFilter {
 public:
  CDestroyedWindowWatch() = default;
  CDestroyedWindowWatch(const CDestroyedWindowWatch&) = delete;
  CDestroyedWindowWatch& operator=(const CDestroyedWindowWatch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  [[nodiscard]] bool IsGone(std::uint32_t window) const;

  std::vector<std::uint32_t> m_gone;  // X windows destroyed from outside
};
