#include "framework/platform_start.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "framework/exit_codes.h"

namespace {

// A platform that Qt tried and could not start.
struct Failure {
  std::string name;     // "xcb", "wayland", ...
  bool missing;         // no such plugin installed
  std::string display;  // the X display the xcb plugin could not reach, when it said
};

// What Qt 6 says while it tries its platform plugins, one message each:
// the plugin's name in quotes, and for xcb the display it could not reach.
const QRegularExpression kPluginMessage(QStringLiteral(R"re(Could not (find|load) the Qt platform plugin "([^"]*)")re"));
const QRegularExpression kDisplayMessage(QStringLiteral(R"re(could not connect to display ?(.*)$)re"));

// What the watch has seen; messages reach it through Qt's handler, which is
// a plain function.
QtMessageHandler g_previousHandler = nullptr;
std::vector<Failure> g_failures;
std::string g_unreachedDisplay;
int g_nRealError = -1;
std::string g_program;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

std::string Value(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

std::string Reason(const Failure& failure) {
  const std::string platform = "the " + failure.name + " platform";
  if (failure.missing) return platform + " is not installed";
  if (failure.name == "xcb") {
    if (!failure.display.empty()) return platform + " found no X server at display " + failure.display;
    return platform + " found no X display (DISPLAY is not set)";
  }
  if (failure.name.starts_with("wayland")) {
    if (IsSet("WAYLAND_DISPLAY"))
      return platform + " found no compositor at WAYLAND_DISPLAY=" + Value("WAYLAND_DISPLAY");
    return platform + " found no compositor (WAYLAND_DISPLAY is not set)";
  }
  return platform + " could not start";
}

void WriteAll(int file, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(file, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// The line for a start in which every platform in `failures` failed.
std::string FailureLine(const std::string& program, const std::vector<Failure>& failures) {
  std::string line = program + ": no usable display: ";
  for (std::size_t i = 0; i < failures.size(); ++i) {
    if (i > 0) line += ", then ";
    line += Reason(failures[i]);
  }
  return line + "; set DISPLAY or WAYLAND_DISPLAY to a running display server, or start with "
                "-platform offscreen";
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (const QRegularExpressionMatch plugin = kPluginMessage.match(message); plugin.hasMatch()) {
    const bool missing = plugin.captured(1) == QLatin1String("find");
    const std::string name = plugin.captured(2).toStdString();
    g_failures.push_back({name, missing, name == "xcb" ? g_unreachedDisplay : std::string()});
  } else if (const QRegularExpressionMatch display = kDisplayMessage.match(message); display.hasMatch()) {
    g_unreachedDisplay = display.captured(1).trimmed().toStdString();
  }
  if (type != QtFatalMsg) {
    if (g_previousHandler != nullptr) g_previousHandler(type, context, message);
    return;
  }
  // The only fatal message while the window system starts is the one that
  // gives up on every platform. Ending here, without abort(), leaves no
  // core file; nothing else has been started that would need ending.
  std::vector<Failure> failures = g_failures;
  if (failures.empty()) failures.push_back({IsSet("QT_QPA_PLATFORM") ? Value("QT_QPA_PLATFORM") : "default", false, {}});
  WriteAll(g_nRealError, FailureLine(g_program, failures) + "\n");
  std::_Exit(kExitNoDisplay);
}

// The options that Qt's window system takes for itself: QGuiApplication's,
// the xcb platform's and QApplication's. Each is also taken with two dashes.
constexpr std::string_view kOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "display", "name",           "visual",   "style",
    "stylesheet", "session",          "qmljsdebugger",
};
constexpr std::string_view kFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "testability", "script"};

// The option's name without its dashes, or nothing for an argument that is
// no option.
std::string_view OptionName(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-') return {};
  argument.remove_prefix(argument[1] == '-' ? 2 : 1);
  return argument;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, const char* const* argv) {
  std::vector<std::string> own;
  for (int i = 0; i < argc; ++i) {
    const std::string_view name = i == 0 ? std::string_view() : OptionName(argv[i]);
    const auto is = [&](std::string_view option) {
      return name == option || (name.starts_with(option) && name.size() > option.size() && name[option.size()] == '=');
    };
    if (std::any_of(std::begin(kOptionsWithValue), std::end(kOptionsWithValue), is)) {
      // The value is the next argument unless it came after '='.
      if (name.find('=') == std::string_view::npos) ++i;
      continue;
    }
    if (std::find(std::begin(kFlags), std::end(kFlags), name) != std::end(kFlags)) continue;
    own.emplace_back(argv[i]);
  }
  return own;
}

CPlatformStart::CPlatformStart(const char* programPath) {
  // Tiles and lines stay whole on a desktop scaled by 1.5: every pixel of
  // the program is the same whole number of device pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

  // Plugins and the libraries under them (libwayland among them) write to
  // standard error directly, not through Qt's messages, so the file itself
  // is held back, where that can be done.
  std::fflush(stderr);
  if (std::FILE* held = std::tmpfile()) {
    m_nHeld = dup(fileno(held));
    std::fclose(held);
    m_nSavedError = dup(STDERR_FILENO);
    if (m_nHeld < 0 || m_nSavedError < 0 || dup2(m_nHeld, STDERR_FILENO) < 0) {
      if (m_nSavedError >= 0) close(m_nSavedError);
      if (m_nHeld >= 0) close(m_nHeld);
      m_nSavedError = m_nHeld = -1;
    }
  }
  g_program = programPath != nullptr && *programPath != '\0'
                  ? std::filesystem::path(programPath).filename().string()
                  : std::string("program");
  g_nRealError = m_nSavedError >= 0 ? m_nSavedError : STDERR_FILENO;
  g_failures.clear();
  g_unreachedDisplay.clear();
  g_previousHandler = qInstallMessageHandler(OnMessage);
  m_bWatching = true;
}

CPlatformStart::~CPlatformStart() { Started(); }

void CPlatformStart::Started() {
  if (!m_bWatching) return;
  m_bWatching = false;
  qInstallMessageHandler(g_previousHandler);
  if (m_nSavedError < 0) return;
  std::fflush(stderr);
  dup2(m_nSavedError, STDERR_FILENO);
  close(m_nSavedError);
  g_nRealError = -1;
  // What the start wrote goes out now, in the order it was written.
  if (lseek(m_nHeld, 0, SEEK_SET) == 0) {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(m_nHeld, buffer, sizeof buffer)) > 0)
      WriteAll(STDERR_FILENO, std::string(buffer, static_cast<std::size_t>(n)));
  }
  close(m_nHeld);
  m_nSavedError = m_nHeld = -1;
}
