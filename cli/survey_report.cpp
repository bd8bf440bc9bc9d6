/*
 * Turns the survey's results into output text: rows for a CSV file, and a summary either as lines
 * to read or as one JSON object. Everything is appended to the caller's string, and nothing here
 * opens or writes a file. Whether the rules charge 1 for every step decides the wording: WordsFor
 * picks one set of names for both summaries, and the CSV gains its two cost columns by the same
 * test. The header and its rows are built by separate calls, so a caller has to pass the same
 * rules to both or the columns will not line up.
 */
#include "cli/survey_report.h"

#include "cli/output_text.h"
#include "pathfinder/map_geometry.h"

namespace {

constexpr int kMeanDecimals = 4;
constexpr int kSecondsDecimals = 3;

void AppendTile(std::string& out, std::int32_t cell, char between) {
  const MapTile tile = TileOfCell(cell);
  AppendInteger(out, tile.column);
  out += between;
  AppendInteger(out, tile.row);
}

void AppendCsvField(std::string& out, std::int64_t value) {
  // The comma goes before the value, so this can only follow a field already written; a row
  // therefore opens with AppendTile instead.
  out += ',';
  AppendInteger(out, value);
}

// `none` is what stands for a mean that does not exist: the text summary passes "none", the JSON
// one "null", which a parser accepts as a value.
void AppendMean(std::string& out, std::optional<double> mean, const char* none) {
  if (mean) {
    AppendDecimal(out, *mean, kMeanDecimals);
  } else {
    out += none;
  }
}

// The words of the summary's figures, in steps or in cost.
struct SummaryWords {
  const char* shortest;  // text, and JSON's key
  const char* longer;
  const char* meanText;
  const char* meanKey;
  const char* maxText;
  const char* maxKey;
  const char* histogramText;
  const char* histogramKey;
};
// Filled by position, and the members share one type, so two words swapped here would compile and
// mislabel the figures.
constexpr SummaryWords kStepWords = {"shortest", "longer", "mean excess steps", "mean_excess",
                                     "max excess steps", "max_excess", "excess steps: requests", "histogram"};
constexpr SummaryWords kCostWords = {"least",
                                     "dearer",
                                     "mean excess cost",
                                     "mean_excess_cost",
                                     "max excess cost",
                                     "max_excess_cost",
                                     "excess cost, rounded up: requests",
                                     "cost_histogram"};

const SummaryWords& WordsFor(const SearchRules& rules) { return rules.UnitSteps() ? kStepWords : kCostWords; }

}  // namespace

void AppendSurveyCsvHeader(std::string& out, const SearchRules& rules) {
  out += "start_col,start_row,dest_col,dest_row,found,steps,shortest_steps,expanded,inserted,improved,propagated,"
         "open_max";
  // The string literal above ends without a newline, so the cost columns can still join the same
  // line.
  out += rules.UnitSteps() ? "\n" : ",cost,least_cost\n";
}

void AppendSurveyCsvRow(std::string& out, const SurveyRow& row, const SearchRules& rules) {
  AppendTile(out, row.start, ',');
  out += ',';
  AppendTile(out, row.destination, ',');
  AppendCsvField(out, row.found ? 1 : 0);
  AppendCsvField(out, row.steps);
  out += ',';
  // With no shortest route the field stays empty but keeps its comma, so later columns do not
  // shift: an unreachable request from 0,0 to 3,4 begins 0,0,3,4,0,0,, and goes on with the
  // counts.
  if (row.shortestSteps) {
    AppendInteger(out, *row.shortestSteps);
  }
  // The order here has to stay that of the header's expanded to open_max.
  for (const std::int32_t count : {row.counts.expanded, row.counts.inserted, row.counts.improved,
                                   row.counts.propagated, row.counts.openMax}) {
    AppendCsvField(out, count);
  }
  if (!rules.UnitSteps()) {
    out += ',';
    AppendCost(out, row.cost);
    out += ',';
    if (row.leastCost) AppendCost(out, *row.leastCost);
  }
  out += '\n';
}

void AppendSurveyText(std::string& out, const std::string& search, const SurveySummary& summary, double seconds,
                      const SearchRules& rules, const std::string& note) {
  const SummaryWords& words = WordsFor(rules);
  out += "search: " + search + '\n';
  if (!rules.IsDefault()) out += "rules: " + DescribeRules(rules) + '\n';
  AppendTextFigure(out, "requests", summary.requests);
  AppendTextFigure(out, "found", summary.found);
  AppendTextFigure(out, "unreachable", summary.unreachable);
  AppendTextFigure(out, words.shortest, summary.shortest);
  AppendTextFigure(out, words.longer, summary.longer);
  out += std::string(words.meanText) + ": ";
  AppendMean(out, summary.MeanExcess(), "none");
  out += '\n' + std::string(words.maxText) + ": ";
  // With nothing found there is no excess to tell, and a 0 would read as if routes had been found
  // and none was longer.
  if (summary.found > 0) {
    AppendCost(out, summary.maxExcess);
  } else {
    out += "none";
  }
  out += "\nworst: ";
  if (summary.worst) {
    AppendTile(out, summary.worst->start, ',');
    out += ' ';
    AppendTile(out, summary.worst->destination, ',');
  } else {
    out += "none";
  }
  out += '\n' + std::string(words.histogramText) + '\n';
  // A line such as "  2: 15" says that 15 requests had an excess of 2; an empty histogram leaves
  // just its heading.
  for (const auto& [excess, count] : summary.histogram) {
    out += "  ";
    AppendInteger(out, excess);
    out += ": ";
    AppendInteger(out, count);
    out += '\n';
  }
  out += "mean expanded: ";
  AppendMean(out, summary.MeanExpanded(), "none");
  out += "\nseconds: ";
  AppendDecimal(out, seconds, kSecondsDecimals);
  out += '\n';
  if (!note.empty()) out += note + '\n';
}

void AppendSurveyJson(std::string& out, const SurveySummary& summary, double seconds, const SearchRules& rules,
                      std::optional<bool> admissible) {
  const SummaryWords& words = WordsFor(rules);
  out += '{';
  if (!rules.IsDefault()) {
    out += "\"rules\":";
    AppendJsonString(out, DescribeRules(rules));
    out += ',';
    // Told only inside the rules block, so under default rules a value passed in is not printed.
    // Both pieces end in a comma, which lets "requests" follow whether or not they were written.
    if (admissible) out += *admissible ? "\"admissible\":true," : "\"admissible\":false,";
  }
  out += "\"requests\":";
  AppendInteger(out, summary.requests);
  AppendJsonFigure(out, "found", summary.found);
  AppendJsonFigure(out, "unreachable", summary.unreachable);
  AppendJsonFigure(out, words.shortest, summary.shortest);
  AppendJsonFigure(out, words.longer, summary.longer);
  AppendJsonKey(out, words.meanKey);
  AppendMean(out, summary.MeanExcess(), "null");
  AppendJsonKey(out, words.maxKey);
  if (summary.found > 0) {
    AppendCost(out, summary.maxExcess);
  } else {
    out += "null";
  }
  // Four numbers in one flat array, start before destination: from 3,4 to 10,12 gives [3,4,10,12].
  if (summary.worst) {
    out += ",\"worst\":[";
    AppendTile(out, summary.worst->start, ',');
    out += ',';
    AppendTile(out, summary.worst->destination, ',');
    out += ']';
  } else {
    out += ",\"worst\":null";
  }
  AppendJsonKey(out, words.histogramKey);
  out += '{';
  // JSON keys must be strings, so each excess is quoted, as in {"0":12,"2":3}. The loop uses
  // iterators to tell the first entry, which takes no comma before it; an empty histogram gives
  // {}.
  for (auto it = summary.histogram.begin(); it != summary.histogram.end(); ++it) {
    out += it == summary.histogram.begin() ? "\"" : ",\"";
    AppendInteger(out, it->first);
    out += "\":";
    AppendInteger(out, it->second);
  }
  out += "},\"mean_expanded\":";
  AppendMean(out, summary.MeanExpanded(), "null");
  out += ",\"seconds\":";
  AppendDecimal(out, seconds, kSecondsDecimals);
  out += "}\n";
}
