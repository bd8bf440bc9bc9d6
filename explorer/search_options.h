#pragma once

#include <QString>
#include <optional>

#include "searches/search_choice.h"

class QCommandLineParser;

// The searches named on the command line: --search NAME for the map's own
// view, --compare NAME for a second beside it, and --estimate NAME and
// --weight W for each of them that takes one, with zandrel-path's names.
struct SearchOptions {
  std::optional<SearchChoice> first;
  std::optional<SearchChoice> second;
};

void DescribeSearchOptions(QCommandLineParser& parser);
// What the parsed options ask for; the reason, in a line, when they make no sense.
[[nodiscard]] QString ReadSearchOptions(const QCommandLineParser& parser, SearchOptions& options);
