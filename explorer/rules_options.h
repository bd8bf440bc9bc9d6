#pragma once

#include <QString>

#include "explorer/search_options.h"

class QCommandLineParser;

// The rules named on the command line: --moves, --corners, --diagonal and
// --cost, with zandrel-path's names, for each search named with --search
// or --compare that walks by rules a learner chooses. Jump point search
// walks by its own, which it takes whatever else is given.
void DescribeRulesOptions(QCommandLineParser& parser);
// Puts the parsed rules into `options`' searches; the reason, in a line,
// when they make no sense.
[[nodiscard]] QString ReadRulesOptions(const QCommandLineParser& parser, SearchOptions& options);
