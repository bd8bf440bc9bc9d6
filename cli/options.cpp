/*
 * Turns the argument list into options or a one-line error. One pass offers each option to the
 * search, rules and animation readers before the names known here, and sets positions aside. They
 * are read as START and DEST only after the pass, because --pixels may stand behind them and
 * changes what they mean. The first error ends the pass and is the one returned.
 */
#include "cli/options.h"

#include <vector>

#include "cli/animation_options.h"
#include "cli/output_text.h"
#include "cli/rules_options.h"
#include "cli/search_options.h"
#include "map/map_file.h"

namespace {

constexpr std::string_view kOptionMap = "--map";
constexpr std::string_view kOptionPng = "--png";

// The size is tested first, so a lone "-" never has its second character read. "-8,16" passes and
// "-h" does not.
bool IsPosition(std::string_view argument) {
  return argument.size() >= 2 && argument[0] == '-' && argument[1] >= '0' && argument[1] <= '9';
}

// Reads the options one by one; positions are kept for the end.
class CArgumentReader {
 public:
  explicit CArgumentReader(std::span<const std::string_view> arguments) : m_arguments(arguments) {
    // Set before the reading, so that --map replaces it.
    m_read.options.mapPath = kMapFileName;
  }

  // Moves m_read out, so a reader serves for one call.
  ArgumentsRead Read() {
    while (m_nNext < m_arguments.size() && m_read.error.empty()) {
      const std::string_view argument = m_arguments[m_nNext++];
      // The empty argument must be caught before its first character is read. After "--" even a
      // second "--" is a position.
      if (m_bOptionsEnded || argument == "-" || argument.empty() || argument[0] != '-' || IsPosition(argument)) {
        m_positions.push_back(argument);
      } else if (argument == "--") {
        m_bOptionsEnded = true;
      } else if (!ReadOption(argument)) {
        // Leaves before CheckCombination, so --help on its own is not refused for a missing START.
        return std::move(m_read);  // --help or --version: nothing after it counts
      }
    }
    if (m_read.error.empty()) {
      CheckCombination();
    }
    return std::move(m_read);
  }

 private:
  // False when the option ends the reading.
  bool ReadOption(std::string_view argument) {
    // Splits at the first equals sign: "--map=a=b" gives the name "--map" and the value "a=b".
    // "--map=" gives an empty value, which is not the same as none.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const std::optional<std::string_view> attached =
        equals == std::string_view::npos ? std::nullopt : std::optional(argument.substr(equals + 1));
    CommandOptions& options = m_read.options;
    std::string error;
    // Passed as a call because taking a value moves m_nNext; an option that never calls it leaves
    // the next argument to the loop.
    const auto next = [this] { return NextValue(); };
    // True means that the reader knew the option, even if its value was bad, so the names below
    // are not tried.
    if (m_searchOptions.Read(name, attached, next, options, error) ||
        m_rulesOptions.Read(name, attached, next, options, error) ||
        m_animationOptions.Read(name, attached, next, options, error)) {
      if (!error.empty()) {
        Fail(std::move(error));
      }
      return true;
    }
    if (name == kOptionMap || name == kOptionPng) {
      // An attached value leaves the next argument alone. Otherwise that argument is taken
      // whatever it looks like: "--map --json" names a file "--json".
      const std::optional<std::string_view> value = attached ? attached : NextValue();
      if (!value || value->empty()) {
        Fail("option " + std::string(name) + " needs a FILE");
      } else if (name == kOptionMap) {
        options.mapPath = *value;
      } else {
        options.pngPath = std::string(*value);
      }
      return true;
    }
    bool* flag = nullptr;
    if (name == "--json") {
      flag = &options.json;
    } else if (name == "--batch") {
      flag = &options.batch;
    } else if (name == "--layers") {
      flag = &options.layers;
    }
    const bool pixels = name == "--pixels";
    // -h is the usual short form of --help.
    const bool help = name == "--help" || name == "-h";
    const bool stops = help || name == "--version";
    // Unknown names are told first, so "--foo=1" is an unknown option, while "--json=1" and
    // "--help=1" fail for having a value.
    if (flag == nullptr && !pixels && !stops) {
      Fail("unknown option " + QuotedForMessage(argument));
    } else if (attached) {
      Fail("option " + std::string(name) + " takes no value");
    } else if (stops) {
      options.action = help ? CommandOptions::Action::kHelp : CommandOptions::Action::kVersion;
      return false;
    } else if (pixels) {
      options.unit = PositionUnit::kPixels;
    } else {
      *flag = true;
    }
    return true;
  }

  std::optional<std::string_view> NextValue() {
    if (m_nNext >= m_arguments.size()) {
      return std::nullopt;
    }
    return m_arguments[m_nNext++];
  }

  void CheckCombination() {
    const CommandOptions& options = m_read.options;
    // Only the first failure in this chain is told. What Settle writes to m_read.options is seen
    // by the checks after it, since options refers to the same object.
    if (std::string error = m_searchOptions.CheckCombination(options, m_positions); !error.empty()) {
      Fail(std::move(error));
    } else if (std::string rules = m_rulesOptions.Settle(m_read.options); !rules.empty()) {
      Fail(std::move(rules));
    } else if (std::string animationError = m_animationOptions.CheckCombination(options); !animationError.empty()) {
      Fail(std::move(animationError));
    } else if (options.layers && !options.pngPath) {
      Fail("option --layers needs --png FILE");
    } else if (options.batch && options.pngPath) {
      Fail("option --png draws one request; it cannot be used with --batch");
    } else if (options.batch && !m_positions.empty()) {
      Fail("--batch reads the requests from standard input; unexpected argument " + QuotedForMessage(m_positions[0]));
    } else if (!options.batch && !options.survey) {
      ReadEnds();
    }
  }

  void ReadEnds() {
    if (m_positions.size() < 2) {
      Fail(m_positions.empty() ? "missing START and DEST" : "missing DEST");
      return;
    }
    if (m_positions.size() > 2) {
      Fail("unexpected argument " + QuotedForMessage(m_positions[2]));
      return;
    }
    const bool pixels = m_read.options.unit == PositionUnit::kPixels;
    const char* form = pixels ? "X,Y (two integers)" : "COL,ROW (two integers)";
    const std::optional<EndPosition> start = ReadPair(m_positions[0]);
    const std::optional<EndPosition> destination = ReadPair(m_positions[1]);
    if (!start) {
      Fail("START " + QuotedForMessage(m_positions[0]) + " is not " + form);
    } else if (!destination) {
      Fail("DEST " + QuotedForMessage(m_positions[1]) + " is not " + form);
    } else if (std::string error = ToPixelRequest(*start, *destination, m_read.options.unit,
                                                  m_read.options.request, "START", "DEST");
               !error.empty()) {
      Fail(std::move(error));
    }
  }

  void Fail(std::string error) {
    // Keeps the first error, as an empty one stands for good arguments.
    if (m_read.error.empty()) {
      m_read.error = std::move(error);
    }
  }

  // Views into the caller's text, which must outlive the reader; mapPath and pngPath are copies.
  std::span<const std::string_view> m_arguments;
  // Moved on by Read and NextValue alike, so an option's value is not read again as an argument.
  std::size_t m_nNext = 0;
  bool m_bOptionsEnded = false;
  std::vector<std::string_view> m_positions;
  CSearchOptionReader m_searchOptions;
  CRulesOptionReader m_rulesOptions;
  CAnimationOptionReader m_animationOptions;
  ArgumentsRead m_read;
};

}  // namespace

ArgumentsRead ReadArguments(std::span<const std::string_view> arguments) {
  return CArgumentReader(arguments).Read();
}
