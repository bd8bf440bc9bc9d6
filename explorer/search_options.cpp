/*
 * Adds the options that name searches and tune them, and reads them back into SearchOptions. The
 * searches are read first, because the estimate and the weight are then checked against their
 * kinds and written only into those that use them. Both functions return or build on plain text
 * for the user: an empty string is success, and the first problem found ends the reading.
 */
#include "explorer/search_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {

const QString kSearch = QStringLiteral("search");
const QString kCompare = QStringLiteral("compare");
const QString kEstimate = QStringLiteral("estimate");
const QString kWeight = QStringLiteral("weight");

QString Tr(const char* text) { return QCoreApplication::translate("main", text); }

// Lists the names in the order of `kinds`, parted by commas, for messages that tell the user what
// could have been typed.
template <typename Kind>
QString NamesOf(std::span<const Kind> kinds, const char* (*name)(Kind)) {
  QStringList names;
  for (const Kind kind : kinds) names << QString::fromLatin1(name(kind));
  return names.join(QStringLiteral(", "));
}

// The search an option names; the reason when it names none.
QString ReadSearch(const QString& option, const QString& value, std::optional<SearchChoice>& choice) {
  // An unknown name returns before `choice` is written, so it keeps what it held.
  const std::optional<SearchKind> kind = SearchKindNamed(value.toStdString());
  if (!kind) {
    return Tr("--%1: unknown search '%2' (one of %3).").arg(option, value, NamesOf(AllSearchKinds(), SearchName));
  }
  // A fresh choice made from the kind alone: its estimate and weight stand at their defaults until
  // the later options are read.
  choice = SearchChoice{*kind};
  return {};
}

}  // namespace

void DescribeSearchOptions(QCommandLineParser& parser) {
  parser.addOption({kSearch,
                    Tr("The search of the map's view: zandrel (this program's, the default), bfs, dijkstra, astar, "
                       "greedy, bidirectional-bfs, bidirectional-astar or jps."),
                    QStringLiteral("NAME")});
  parser.addOption({kCompare, Tr("Opens in compare mode, with the search NAME beside the map's own."),
                    QStringLiteral("NAME")});
  parser.addOption({kEstimate,
                    Tr("The estimate of astar, greedy and bidirectional-astar: chebyshev (the default), octile, "
                       "euclidean, manhattan or squared; for each named search that takes one."),
                    QStringLiteral("NAME")});
  // The upper limit is filled in from kMaxWeight, so the help follows the constant.
  parser.addOption({kWeight,
                    Tr("The weight W of astar, f = g + W h, from 0 to %1 (default 1); for each named astar.")
                        .arg(QString::fromStdString(WeightText(kMaxWeight))),
                    QStringLiteral("W")});
}

QString ReadSearchOptions(const QCommandLineParser& parser, SearchOptions& options) {
  if (parser.isSet(kSearch)) {
    if (QString error = ReadSearch(kSearch, parser.value(kSearch), options.first); !error.isEmpty()) return error;
  }
  if (parser.isSet(kCompare)) {
    if (QString error = ReadSearch(kCompare, parser.value(kCompare), options.second); !error.isEmpty()) return error;
  }
  // True when at least one named search passes the test; an absent search never does. It looks at
  // `options` when called, so both searches must have been read by then. The lambdas passed to it
  // capture nothing, which lets them convert to the function pointer.
  const auto takes = [&](bool (*uses)(SearchKind)) {
    return (options.first && uses(options.first->kind)) || (options.second && uses(options.second->kind));
  };
  if (parser.isSet(kEstimate)) {
    const QString value = parser.value(kEstimate);
    const std::optional<EstimateKind> estimate = EstimateKindNamed(value.toStdString());
    // The name is checked before its use: a misspelt estimate is reported as such even when no
    // named search would take one.
    if (!estimate) {
      return Tr("--estimate: unknown estimate '%1' (one of %2).").arg(value, NamesOf(AllEstimateKinds(), EstimateName));
    }
    if (!takes([](SearchKind kind) { return UsesEstimate(kind); })) {
      return Tr("--estimate applies to astar, greedy and bidirectional-astar; name one with --search or --compare.");
    }
    // Each search is asked by itself: `--search astar --compare bfs --estimate octile` gives
    // octile to astar and leaves bfs as it was.
    for (std::optional<SearchChoice>* choice : {&options.first, &options.second}) {
      if (*choice && UsesEstimate((*choice)->kind)) (*choice)->estimate = *estimate;
    }
  }
  if (parser.isSet(kWeight)) {
    const QString value = parser.value(kWeight);
    const std::optional<double> weight = ReadWeight(value.toStdString());
    // ReadWeight tells only that the text is no good; WeightProblem goes over the same text again
    // for the reason.
    if (!weight) return Tr("--weight: '%1' %2.").arg(value, QString::fromStdString(WeightProblem(value.toStdString())));
    if (!takes([](SearchKind kind) { return UsesWeight(kind); })) {
      return Tr("--weight applies to astar only; name it with --search or --compare.");
    }
    // With `--search astar --compare greedy --weight 2`, astar gets 2 and greedy keeps its default
    // weight, which it does not use.
    for (std::optional<SearchChoice>* choice : {&options.first, &options.second}) {
      if (*choice && UsesWeight((*choice)->kind)) (*choice)->weight = *weight;
    }
  }
  return {};
}
