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
  out += ',';
  AppendInteger(out, value);
}

void AppendMean(std::string& out, std::optional<double> mean, const char* none) {
  if (mean) {
    AppendDecimal(out, *mean, kMeanDecimals);
  } else {
    out += none;
  }
}

}  // namespace

void AppendSurveyCsvHeader(std::string& out) {
  out += "start_col,start_row,dest_col,dest_row,found,steps,shortest_steps,expanded,inserted,improved,propagated,"
         "open_max\n";
}

void AppendSurveyCsvRow(std::string& out, const SurveyRow& row) {
  AppendTile(out, row.start, ',');
  out += ',';
  AppendTile(out, row.destination, ',');
  AppendCsvField(out, row.found ? 1 : 0);
  AppendCsvField(out, row.steps);
  out += ',';
  if (row.shortestSteps) {
    AppendInteger(out, *row.shortestSteps);
  }
  for (const std::int32_t count : {row.counts.expanded, row.counts.inserted, row.counts.improved,
                                   row.counts.propagated, row.counts.openMax}) {
    AppendCsvField(out, count);
  }
  out += '\n';
}

void AppendSurveyText(std::string& out, const std::string& search, const SurveySummary& summary, double seconds) {
  out += "search: " + search + '\n';
  AppendTextFigure(out, "requests", summary.requests);
  AppendTextFigure(out, "found", summary.found);
  AppendTextFigure(out, "unreachable", summary.unreachable);
  AppendTextFigure(out, "shortest", summary.shortest);
  AppendTextFigure(out, "longer", summary.longer);
  out += "mean excess steps: ";
  AppendMean(out, summary.MeanExcess(), "none");
  out += "\nmax excess steps: ";
  if (summary.found > 0) {
    AppendInteger(out, summary.maxExcess);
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
  out += "\nexcess steps: requests\n";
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
}

void AppendSurveyJson(std::string& out, const SurveySummary& summary, double seconds) {
  out += "{\"requests\":";
  AppendInteger(out, summary.requests);
  AppendJsonFigure(out, "found", summary.found);
  AppendJsonFigure(out, "unreachable", summary.unreachable);
  AppendJsonFigure(out, "shortest", summary.shortest);
  AppendJsonFigure(out, "longer", summary.longer);
  out += ",\"mean_excess\":";
  AppendMean(out, summary.MeanExcess(), "null");
  if (summary.found > 0) {
    AppendJsonFigure(out, "max_excess", summary.maxExcess);
  } else {
    out += ",\"max_excess\":null";
  }
  if (summary.worst) {
    out += ",\"worst\":[";
    AppendTile(out, summary.worst->start, ',');
    out += ',';
    AppendTile(out, summary.worst->destination, ',');
    out += ']';
  } else {
    out += ",\"worst\":null";
  }
  out += ",\"histogram\":{";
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
