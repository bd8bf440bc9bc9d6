/*
 * Adds the rule options to the parser, and turns what was parsed into the rules each named search
 * walks by. The values are first gathered into one local SearchRules, with any left out at its
 * default, and only then handed to the searches in `options` whose kind takes rules. Those
 * searches must already be in place, so ReadSearchOptions has to run before ReadRulesOptions. An
 * empty string means success; anything else is the line to show the user.
 */
#include "explorer/rules_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString kMoves = QStringLiteral("moves");
const QString kCorners = QStringLiteral("corners");
const QString kDiagonal = QStringLiteral("diagonal");
const QString kCost = QStringLiteral("cost");

QString Tr(const char* text) { return QCoreApplication::translate("main", text); }

}  // namespace

void DescribeRulesOptions(QCommandLineParser& parser) {
  parser.addOption({kMoves, Tr("The moves of the named textbook searches: 8 (the default) or 4."), QStringLiteral("N")});
  parser.addOption({kCorners,
                    Tr("What their diagonals may pass, for eight moves: cut (the default, whatever lies beside "
                       "them), no-squeeze (not between two blocked tiles) or no-cut (not past any blocked tile)."),
                    QStringLiteral("RULE")});
  parser.addOption({kDiagonal, Tr("What their diagonal step costs, for eight moves: 1 (the default) or sqrt2."),
                    QStringLiteral("COST")});
  parser.addOption({kCost,
                    Tr("Tiles of digit D made passable for them, each step onto one costing N (1 to %1), as "
                       "D=N[,D=N...]; floor's steps cost 1. zandrel keeps its own rules, and jps its own "
                       "(eight moves, no-cut, sqrt2, floor alone).")
                        .arg(kMostTileCost),
                    QStringLiteral("D=N")});
}

QString ReadRulesOptions(const QCommandLineParser& parser, SearchOptions& options) {
  SearchRules rules;
  bool given = false;
  // Reads one named rule: an absent option leaves its field at the default and does not count as
  // given. `named` yields an empty result for an unknown name, and then the field is not touched.
  const auto read = [&](const QString& option, auto named, auto& field, const char* allowed) -> QString {
    if (!parser.isSet(option)) return {};
    given = true;
    const QString value = parser.value(option);
    const auto kind = named(value.toStdString());
    // The three texts go in with one arg call, so a typed value that itself holds %3 is shown as
    // typed and not filled in.
    if (!kind) return Tr("--%1: '%2' is not %3.").arg(option, value, QString::fromLatin1(allowed));
    field = *kind;
    return {};
  };
  if (QString error = read(kMoves, MovesNamed, rules.moves, kMovesNames); !error.isEmpty()) return error;
  if (QString error = read(kCorners, CornersNamed, rules.corners, kCornersNames); !error.isEmpty()) return error;
  if (QString error = read(kDiagonal, DiagonalNamed, rules.diagonal, kDiagonalNames); !error.isEmpty()) return error;
  // Tests whether the options were given, not what they say: `--moves 4 --corners cut` is refused
  // although cut is the default. With both given, the message names --corners.
  if (rules.moves == MoveSet::kFour && (parser.isSet(kCorners) || parser.isSet(kDiagonal))) {
    return Tr("--%1 applies to eight moves, not to --moves 4.").arg(parser.isSet(kCorners) ? kCorners : kDiagonal);
  }
  if (parser.isSet(kCost)) {
    given = true;
    const QString value = parser.value(kCost);
    // ReadTileCosts writes into the same rules and reports trouble as text, so an empty result is
    // the good case.
    if (const std::string problem = ReadTileCosts(value.toStdString(), rules); !problem.empty()) {
      return Tr("--cost: '%1': %2.").arg(value, QString::fromStdString(problem));
    }
  }
  bool taken = false;
  // Searches are filled in turn, so when the second is refused the first may already hold its
  // rules; a caller that gets an error should not use `options`.
  for (std::optional<SearchChoice>* choice : {&options.first, &options.second}) {
    if (!*choice || !TakesRules((*choice)->kind)) continue;
    if ((*choice)->kind == SearchKind::kJumpPoint) {
      // Its own rules, given or not; others are refused.
      if (given && rules != JumpPointRules()) {
        // The comparison is of the whole set, so a rule left at its default counts as much as one
        // typed. RulesProblem words the reason from a jump point choice carrying the refused
        // rules.
        return Tr("--%1: %2.").arg(QStringLiteral("search jps"),
                                   QString::fromStdString(RulesProblem({SearchKind::kJumpPoint, {}, 1.0, rules})));
      }
      (*choice)->rules = JumpPointRules();
    } else {
      (*choice)->rules = rules;
    }
    taken = true;
  }
  // Rules that reach no search are an error, not ignored: `--moves 4` without --search or
  // --compare ends here.
  if (given && !taken) {
    return Tr("the rules apply to the textbook searches; name one with --search or --compare (zandrel's rules are "
              "its own and fixed).");
  }
  return {};
}
