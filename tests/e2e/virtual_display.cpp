#include "virtual_display.h"

#include <QStandardPaths>

namespace e2e {
namespace {

const QString kServer = QStringLiteral("Xvfb");
// A loaded machine running tests in parallel may take a while.
constexpr Milliseconds kStartTimeout(10000);

}  // namespace

bool CVirtualDisplay::Installed() { return !QStandardPaths::findExecutable(kServer).isEmpty(); }

CVirtualDisplay::CVirtualDisplay(QSize screen) {
  const QString depth = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
  // -displayfd: the server picks a free display and writes its number to
  // standard output once it accepts connections. -noreset: it stays as it
  // is when its last client goes, between two tool runs.
  const QStringList arguments = {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                 QStringLiteral("-screen"),    QStringLiteral("0"),
                                 depth,                         QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp"),         QStringLiteral("-noreset")};
  if (!m_server.Start(kServer, arguments, QProcessEnvironment::systemEnvironment())) {
    m_problem = kServer + QStringLiteral(" did not start: ") + m_server.Error();
    return;
  }
  const std::optional<QByteArray> number = m_server.ReadLine(kStartTimeout);
  bool isNumber = false;
  if (number) number->toInt(&isNumber);
  if (!isNumber) {
    m_problem = kServer + QStringLiteral(" gave no display number: ") +
                QString::fromLocal8Bit(m_server.ReadAllError());
    m_server.Stop();
    return;
  }
  m_name = QStringLiteral(":") + QString::fromLatin1(*number);
}

QProcessEnvironment CVirtualDisplay::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), m_name);
  return environment;
}

}  // namespace e2e
