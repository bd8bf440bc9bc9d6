#include "include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// What an include names, as far as the layers care.
enum Kind : unsigned {
  kStandard = 1u << 0,     // the C++ standard library
  kSystem = 1u << 1,       // the operating system's C headers
  kSanitizer = 1u << 2,    // the compiler's sanitizer interface
  kTestLibrary = 1u << 3,  // GoogleTest, Google Benchmark, Boost
  kQtCore = 1u << 4,
  kQtGui = 1u << 5,
  kQtWidgets = 1u << 6,
  kQtOther = 1u << 7,  // QtTest and the rest
  kProject = 1u << 8,  // a file of this tree
  kGifLibrary = 1u << 9,  // giflib, which writes the animations
};

constexpr unsigned kAnyQt = kQtCore | kQtGui | kQtWidgets | kQtOther;
constexpr unsigned kAnything = ~0u;

struct FolderRule {
  std::string_view folder;  // a path prefix; the longest that matches wins
  unsigned kinds;           // what the folder may include besides project files
  std::vector<std::string_view> project;  // path prefixes of project files it may include
  std::string_view layer;   // named in the reason
  std::vector<std::string_view> barred = {};  // prefixes of `project` that it may not include all the same
};

// The search core's headers: what `zandrel` links, and all that the core
// itself may include of the pathfinder.
const std::vector<std::string_view> kPathfinderCore = {
    "pathfinder/map_geometry.h",      "pathfinder/path_node.h",        "pathfinder/node_pool.h",
    "pathfinder/open_list.h",         "pathfinder/closed_list.h",      "pathfinder/propagation_stack.h",
    "pathfinder/walkability_grid.h",  "pathfinder/search_observer.h",  "pathfinder/search_counter.h",
    "pathfinder/pathfinder.h",        "pathfinder/path_points.h",      "pathfinder/window_system.h",
    "pathfinder/library_gaps.h",
};

// The search tools, for the programs that show or measure searches: the
// core and each other.
const std::vector<std::string_view> kPathfinderTools = {
    "pathfinder/request_cells.",        "pathfinder/search_cell_recorder.", "pathfinder/search_observer_pair.",
    "pathfinder/path_answer.",          "pathfinder/random_map.",
};

// Takes the first list by value, so the shared core list is copied and stays unchanged when a
// layer adds its own prefixes.
std::vector<std::string_view> Joined(std::vector<std::string_view> first, const std::vector<std::string_view>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// What every room of the explorer above its document may include.
const std::vector<std::string_view> kExplorerBelowModel = {"explorer/document/", "render/", "searches/",
                                                             "pathfinder/", "map/"};

// The Layout table of the architecture. Project prefixes name folders
// ("render/") or single files ("pathfinder/window_system.h").
const std::vector<FolderRule>& Rules() {
  static const std::vector<FolderRule> rules = [] {
    std::vector<FolderRule> layers = {
        {"pathfinder/", kStandard | kSanitizer, kPathfinderCore,
         "the search core (the standard library and its own headers, the window-system calls it declares among them)"},
        {"searches/", kStandard, {"searches/", "pathfinder/"},
         "the textbook searches (standard library and the pathfinder)"},
        {"map/", kStandard, {"map/map_file.h"}, "the map file reader (standard library only)"},
        // Files written whole or not at all, for both programs that write them.
        {"files/", kStandard | kSystem, {"files/"}, "the replacing file (the standard library and the system's calls)"},
        // The framework defines the window-system calls that the search core
        // declares, and knows nothing else of the program.
        {"framework/", kStandard | kSystem | kAnyQt, {"framework/", "pathfinder/window_system.h"},
         "the framework (Qt, itself and the core's window-system calls; never the program)"},
        {"res/tools/", kStandard, {"res/tools/"}, "the asset generators (standard library only)"},
        {"packaging/tools/", kStandard, {"packaging/tools/"}, "the packaging tools (standard library only)"},
        {"res/", kStandard,
         {"res/", "framework/resource_format.h", "framework/window_styles.h", "framework/command_ids.h"},
         "the resources (their data and the framework's resource format)"},
        {"app/", kStandard, Joined({"app/", "framework/", "map/", "res/"}, kPathfinderCore),
         "the program (the search core, never Qt directly)"},
        {"render/", kStandard | kQtCore | kQtGui | kGifLibrary,
         {"render/", "res/", "pathfinder/", "searches/survey_tally.h", "searches/heat_scale.h", "searches/replay/",
          "searches/search_choice.h", "searches/search_answer.h"},
         "the renderer (QtGui, giflib, resources, the pathfinder, a survey's heat and its colours, a search's replay, "
         "an answer's costs)"},
        // The command draws only through its picture output, which the
        // picture program implements: the rest links no Qt.
        {"cli/", kStandard | kSystem,
         {"cli/", "searches/", "pathfinder/", "map/", "files/", "res/", "framework/command_ids.h",
          "framework/exit_codes.h"},
         "the path command (the searches, the pathfinder, the map reader, the resource tables; no Qt)",
         {"cli/pictures/"}},
        {"cli/pictures/", kStandard | kSystem | kQtCore | kQtGui,
         {"cli/", "render/", "searches/", "pathfinder/", "map/", "files/", "res/", "framework/command_ids.h",
          "framework/exit_codes.h"},
         "the path command's picture program (QtGui, the renderer, the command's runs, the replacing file)"},
        {"explorer/", kStandard | kSystem | kQtCore | kQtGui | kQtWidgets,
         {"explorer/", "render/", "searches/", "pathfinder/", "map/", "files/", "res/", "framework/command_ids.h",
          "framework/exit_codes.h", "framework/platform_start.h"},
         "the explorer (Qt Widgets, the renderer, the searches, the pathfinder, the map reader, the replacing file, "
         "the display start)"},
        // The explorer's rooms, each above the ones it may include: the
        // document knows no search, the models no widget of the window,
        // the view no panel, and only the commands reach the panes.
        {"explorer/document/", kStandard | kSystem | kQtCore | kQtGui | kQtWidgets,
         {"explorer/document/", "map/", "pathfinder/", "files/"},
         "the explorer's document (the map, its file, its edits)"},
        {"explorer/model/", kStandard | kQtCore | kQtGui, Joined(kExplorerBelowModel, {"explorer/model/"}),
         "the explorer's models (the document's searches, surveys and replays; no widgets)"},
        {"explorer/view/", kStandard | kQtCore | kQtGui | kQtWidgets,
         Joined(kExplorerBelowModel, {"explorer/model/", "explorer/view/"}),
         "the explorer's map view (the document and its models)"},
        {"explorer/panels/", kStandard | kQtCore | kQtGui | kQtWidgets,
         Joined(kExplorerBelowModel, {"explorer/model/", "explorer/view/", "explorer/panels/"}),
         "the explorer's panels (the document, its models and the view's marks)"},
        {"explorer/commands/", kStandard | kQtCore | kQtGui | kQtWidgets,
         Joined(kExplorerBelowModel, {"explorer/model/", "explorer/view/", "explorer/panels/", "explorer/commands/",
                                      "explorer/search_pane.h"}),
         "the explorer's commands (everything below the window)"},
        // The browser edition's bindings: the core, answered in the path
        // command's own words (its standard-library report writers), and
        // emscripten's binding header.
        {"web/", kStandard | kSystem,
         {"web/", "searches/", "pathfinder/", "map/", "cli/answer_report.h", "cli/compare_report.h",
          "cli/survey_report.h", "cli/output_text.h", "framework/command_ids.h"},
         "the browser edition (the core and the command's report writers; no Qt)"},
        {"tests/unit/", kAnything & ~kAnyQt, {""}, "the window-less tests (no Qt)"},
        // The fuzz targets and the window-less tests build the test maps as well.
        {"tests/support/maps/", kStandard, {"tests/support/maps/", "pathfinder/"},
         "the test maps (standard library and the pathfinder; no Qt)"},
        {"fuzz/", kAnything & ~kAnyQt,
         {"fuzz/", "pathfinder/", "searches/", "map/map_file.h", "cli/", "tests/support/"},
         "the fuzz targets (the code they fuzz and the test support; no Qt)"},
        {"tests/", kAnything, {""}, "the tests"},
        {"bench/", kAnything, {""}, "the benchmarks"},
    };
    for (const std::string_view tool : kPathfinderTools) {
      layers.push_back({tool, kStandard, {"pathfinder/"}, "the search tools (standard library and the pathfinder)"});
    }
    return layers;
  }();
  return rules;
}

// Names are matched exactly. A header not listed here, such as stdint.h, falls through to kSystem
// in Resolve and is refused in layers that allow only the standard library.
const std::set<std::string_view>& StandardHeaders() {
  static const std::set<std::string_view> headers = {
      "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "cassert", "cctype", "cerrno",
      "cfenv", "cfloat", "charconv", "chrono", "cinttypes", "climits", "clocale", "cmath", "codecvt",
      "compare", "complex", "concepts", "condition_variable", "coroutine", "csetjmp", "csignal", "cstdarg",
      "cstddef", "cstdint", "cstdio", "cstdlib", "cstring", "ctime", "cuchar", "cwchar", "cwctype", "deque",
      "exception", "execution", "expected", "filesystem", "format", "forward_list", "fstream", "functional",
      "future", "initializer_list", "iomanip", "ios", "iosfwd", "iostream", "istream", "iterator", "latch",
      "limits", "list", "locale", "map", "memory", "memory_resource", "mutex", "new", "numbers", "numeric",
      "optional", "ostream", "queue", "random", "ranges", "ratio", "regex", "scoped_allocator", "semaphore",
      "set", "shared_mutex", "source_location", "span", "sstream", "stack", "stdexcept", "stop_token",
      "streambuf", "string", "string_view", "syncstream", "system_error", "thread", "tuple", "type_traits",
      "typeindex", "typeinfo", "unordered_map", "unordered_set", "utility", "valarray", "variant", "vector",
      "version"};
  return headers;
}

bool IsSource(const fs::path& path) {
  static const std::set<std::string> endings = {".h", ".hpp", ".cpp", ".cc", ".cxx"};
  return endings.contains(path.extension().string());
}

// substr stops at the end of a shorter text, which then compares unequal. An empty prefix matches
// everything, which is how a project list of "" admits the whole tree.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Works on the text of the paths alone, so "tests/unit/../support/a.h" becomes
// "tests/support/a.h". Forward slashes on every platform let the result be compared with the
// table's prefixes.
std::string Relative(const fs::path& path, const fs::path& root) {
  return path.lexically_normal().lexically_relative(root.lexically_normal()).generic_string();
}

class CIncludeChecker {
 public:
  CIncludeChecker(fs::path root, fs::path qtHeaders) : m_root(std::move(root)), m_qtHeaders(std::move(qtHeaders)) {
    for (auto it = fs::recursive_directory_iterator(m_root); it != fs::recursive_directory_iterator(); ++it) {
      const std::string name = it->path().filename().string();
      // Hidden folders are passed over at any depth, but names starting with "build" only directly
      // under the root, so a deeper folder of that name is still checked. The skip applies to
      // folders, not to files.
      const bool skipped = name.starts_with('.') || (it.depth() == 0 && name.starts_with("build"));
      if (it->is_directory() && skipped) {
        it.disable_recursion_pending();
      } else if (it->is_regular_file() && IsSource(it->path())) {
        m_files.push_back(Relative(it->path(), m_root));
      }
    }
    // Directory iteration has no fixed order; sorting makes the violations come out in the same
    // order on each run.
    std::sort(m_files.begin(), m_files.end());
  }

  std::vector<IncludeViolation> Check() const {
    std::vector<IncludeViolation> violations;
    for (const std::string& file : m_files) CheckFile(file, violations);
    return violations;
  }

 private:
  struct Included {
    unsigned kind;
    std::string path;  // the project file, for kProject
  };

  void CheckFile(const std::string& file, std::vector<IncludeViolation>& violations) const {
    const FolderRule* rule = RuleFor(file);
    // The hash must be the first thing on the line after blanks, so an include behind // is not
    // matched. Group 1 is the opening delimiter and group 2 the name.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(m_root / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch match;
      if (!std::regex_search(text, match, include)) continue;
      const std::string name = match[2];
      // Without a rule each include is reported, even a standard one, so a new top-level folder
      // needs an entry in the table. A file with no includes there reports nothing.
      if (rule == nullptr) {
        violations.push_back({file, line, name, "its folder is not a layer of the layout"});
        continue;
      }
      const std::optional<Included> included = Resolve(file, name, match[1] == "\"");
      if (!included) {
        violations.push_back({file, line, name, "names no file of the tree"});
      } else if (!Allows(*rule, *included)) {
        violations.push_back({file, line, name, "not allowed in " + std::string(rule->layer)});
      }
    }
  }

  // Picks the longest matching folder, whatever the table's order: "res/tools/x.cpp" matches both
  // "res/" and "res/tools/" and gets the second. Returns null when nothing matches.
  static const FolderRule* RuleFor(const std::string& file) {
    const FolderRule* best = nullptr;
    for (const FolderRule& rule : Rules()) {
      if (StartsWith(file, rule.folder) && (best == nullptr || rule.folder.size() > best->folder.size())) {
        best = &rule;
      }
    }
    return best;
  }

  static bool Allows(const FolderRule& rule, const Included& included) {
    if (included.kind != kProject) return (rule.kinds & included.kind) != 0;
    const auto under = [&](std::string_view prefix) { return StartsWith(included.path, prefix); };
    return std::any_of(rule.project.begin(), rule.project.end(), under) &&
           std::none_of(rule.barred.begin(), rule.barred.end(), under);
  }

  std::optional<Included> Resolve(const std::string& file, const std::string& name, bool quoted) const {
    if (std::optional<std::string> project = FindProjectFile(file, name, quoted)) {
      return Included{kProject, *project};
    }
    if (quoted) return std::nullopt;
    if (StandardHeaders().contains(name)) return Included{kStandard, {}};
    if (StartsWith(name, "sanitizer/")) return Included{kSanitizer, {}};
    for (std::string_view library : {"gtest/", "gmock/", "benchmark/", "boost/"}) {
      if (StartsWith(name, library)) return Included{kTestLibrary, {}};
    }
    if (name.starts_with('Q')) return Included{QtModuleOf(name), {}};
    if (name == "gif_lib.h") return Included{kGifLibrary, {}};
    return Included{kSystem, {}};
  }

  // Quoted names are looked for beside the including file, then from the
  // root, then as the one file of the tree whose path ends so (the test
  // folders put their support folders on the include path).
  std::optional<std::string> FindProjectFile(const std::string& file, const std::string& name, bool quoted) const {
    const fs::path beside = (m_root / file).parent_path() / name;
    if (quoted && fs::is_regular_file(beside)) return Relative(beside, m_root);
    if (fs::is_regular_file(m_root / name)) return Relative(m_root / name, m_root);
    // Angle-bracket names are looked up from the root only, never beside the file or by their
    // ending.
    if (!quoted) return std::nullopt;
    std::optional<std::string> found;
    for (const std::string& candidate : m_files) {
      // The slash makes whole path parts match: "map.h" finds "tests/support/map.h" but not
      // "tests/storm_map.h". A second match gives no result, and the include is then reported.
      if (candidate.ends_with("/" + name)) {
        if (found) return std::nullopt;  // ambiguous
        found = candidate;
      }
    }
    return found;
  }

  // Finds the module from where the header lies under the Qt folder. "QtGui/QImage" is found
  // directly, while a bare "QImage" is tried in the three module folders. A name found in none of
  // them keeps its bare path and ends as kQtOther.
  unsigned QtModuleOf(const std::string& name) const {
    fs::path header = m_qtHeaders / name;
    if (!m_qtHeaders.empty() && !fs::exists(header)) {
      for (const char* module : {"QtCore", "QtGui", "QtWidgets"}) {
        if (fs::exists(m_qtHeaders / module / name)) header = m_qtHeaders / module / name;
      }
    }
    const std::string module = m_qtHeaders.empty() ? std::string() : Relative(header, m_qtHeaders);
    if (StartsWith(module, "QtCore/")) return kQtCore;
    if (StartsWith(module, "QtGui/")) return kQtGui;
    // With no Qt folder given, the module cannot be told, so every Qt header counts as a widgets
    // one. Layers limited to QtCore and QtGui then have all their Qt includes reported.
    if (StartsWith(module, "QtWidgets/") || m_qtHeaders.empty()) return kQtWidgets;
    return kQtOther;
  }

  fs::path m_root;
  fs::path m_qtHeaders;
  std::vector<std::string> m_files;
};

}  // namespace

// Each call walks the tree afresh, so changes on disk between calls are seen. An empty result
// means no violation was found.
std::vector<IncludeViolation> CheckIncludes(const fs::path& root, const fs::path& qtHeaders) {
  return CIncludeChecker(root, qtHeaders).Check();
}
