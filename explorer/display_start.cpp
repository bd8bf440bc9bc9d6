#include "display_start.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_previousHandler = nullptr;
QString g_lastWarning;  // what the platform plugin said before it gave up

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    // The plugin's own reason ("could not connect to display :5") comes as
    // a warning before the fatal message.
    if (message.contains(QLatin1String("display"), Qt::CaseInsensitive)) g_lastWarning = message;
    if (g_previousHandler != nullptr) g_previousHandler(type, context, message);
    return;
  }
  const QString reason = g_lastWarning.isEmpty() ? QStringLiteral("no platform plugin could start") : g_lastWarning;
  std::fprintf(stderr,
               "zandrel-explorer: no usable display: %s; set DISPLAY or WAYLAND_DISPLAY to a running display "
               "server\n",
               qPrintable(reason.trimmed()));
  // Nothing has been started that needs ending.
  std::_Exit(kExitNoDisplay);
}

}  // namespace

CDisplayStart::CDisplayStart() { g_previousHandler = qInstallMessageHandler(OnMessage); }

CDisplayStart::~CDisplayStart() { qInstallMessageHandler(g_previousHandler); }
