#include "cli/answer_report.h"

#include "cli/output_text.h"

namespace {

constexpr const char* kNone = "none";

// The search's counts as each output names them.
struct CountFigure {
  const char* label;  // in the text report
  const char* key;    // in batch lines and JSON
  std::int32_t SearchCounts::*count;
};
constexpr CountFigure kCountFigures[] = {
    {"nodes expanded", "expanded", &SearchCounts::expanded},
    {"inserted into OPEN", "inserted", &SearchCounts::inserted},
    {"improved", "improved", &SearchCounts::improved},
    {"propagation steps", "propagated", &SearchCounts::propagated},
    {"longest OPEN", "open_max", &SearchCounts::openMax},
};

// A path cell as tiles, "COL,ROW".
void AppendTile(std::string& out, const PathPoint& point) {
  AppendInteger(out, point.x / kTileSize);
  out += ',';
  AppendInteger(out, point.y / kTileSize);
}

void AppendPath(std::string& out, const PathAnswer& answer) {
  for (std::size_t i = 0; i < answer.path.size(); ++i) {
    if (i > 0) {
      out += ' ';
    }
    AppendTile(out, answer.path[i]);
  }
}

void AppendShortest(std::string& out, const PathAnswer& answer, const char* none) {
  if (answer.shortestSteps) {
    AppendInteger(out, *answer.shortestSteps);
  } else {
    out += none;
  }
}

void AppendLeastCost(std::string& out, const SearchAnswer& answer, const char* none) {
  if (answer.leastCost) {
    AppendCost(out, *answer.leastCost);
  } else {
    out += none;
  }
}

// Under rules other than the window program's.
bool UnderOtherRules(const SearchAnswer& answer) { return !answer.rules.IsDefault(); }

void AppendKeyValue(std::string& out, const char* key, std::int64_t value) {
  out += ' ';
  out += key;
  out += '=';
  AppendInteger(out, value);
}

}  // namespace

const char* RefusalName(RequestRefusal refusal) {
  switch (refusal) {
    case RequestRefusal::kDestinationBlocked:
      return "destination-blocked";
    case RequestRefusal::kStartBlocked:
      return "start-blocked";
    case RequestRefusal::kSameCell:
      return "same-cell";
    case RequestRefusal::kNone:
      break;
  }
  return nullptr;
}

std::string EstimateNote(const SearchRules& rules, std::optional<bool> admissible, const std::string& search) {
  if (rules.IsDefault() || admissible.value_or(true)) {
    return {};
  }
  return "note: the estimate of " + search +
         " can overestimate under these rules, so its path may cost more than the least possible";
}

void AppendTextReport(std::string& out, const SearchAnswer& answer) {
  out += "path: ";
  switch (answer.Outcome()) {
    case PathOutcome::kFound:
      AppendPath(out, answer);
      break;
    case PathOutcome::kUnreachable:
      out += "none, ";
      out += kUnreachableWords;
      break;
    case PathOutcome::kRefused:
      out += "none, refused: ";
      out += RefusalName(answer.cells.refusal);
      break;
  }
  out += '\n';
  AppendTextFigure(out, "steps", answer.Steps());
  out += "shortest possible steps: ";
  AppendShortest(out, answer, kNone);
  out += '\n';
  if (answer.TellsCosts()) {
    out += "cost: ";
    AppendCost(out, answer.cost);
    out += "\nleast possible cost: ";
    AppendLeastCost(out, answer, kNone);
    out += '\n';
  }
  for (const CountFigure& figure : kCountFigures) {
    AppendTextFigure(out, figure.label, answer.counts.*figure.count);
  }
  out += "microseconds: ";
  AppendMicroseconds(out, answer.elapsed);
  out += '\n';
}

void AppendTextLine(std::string& out, const SearchAnswer& answer) {
  switch (answer.Outcome()) {
    case PathOutcome::kFound:
      out += "found";
      break;
    case PathOutcome::kUnreachable:
      out += "unreachable";
      break;
    case PathOutcome::kRefused:
      out += "refused:";
      out += RefusalName(answer.cells.refusal);
      break;
  }
  AppendKeyValue(out, "steps", answer.Steps());
  out += " shortest_steps=";
  AppendShortest(out, answer, kNone);
  if (answer.TellsCosts()) {
    out += " cost=";
    AppendCost(out, answer.cost);
    out += " least_cost=";
    AppendLeastCost(out, answer, kNone);
  }
  for (const CountFigure& figure : kCountFigures) {
    AppendKeyValue(out, figure.key, answer.counts.*figure.count);
  }
  out += " microseconds=";
  AppendMicroseconds(out, answer.elapsed);
  out += " path=";
  AppendPath(out, answer);
  out += '\n';
}

void AppendJsonLine(std::string& out, const SearchAnswer& answer) {
  AppendJsonObject(out, answer, {});
  out += '\n';
}

void AppendJsonObject(std::string& out, const SearchAnswer& answer, std::string_view firstMembers,
                      std::optional<bool> costs) {
  out += '{';
  out += firstMembers;
  out += "\"found\":";
  out += answer.found ? "true" : "false";
  AppendJsonKey(out, "refused");
  if (const char* refusal = RefusalName(answer.cells.refusal)) {
    AppendJsonString(out, refusal);
  } else {
    out += "null";
  }
  AppendJsonKey(out, "path");
  out += '[';
  for (std::size_t i = 0; i < answer.path.size(); ++i) {
    out += i > 0 ? ",[" : "[";
    AppendTile(out, answer.path[i]);
    out += ']';
  }
  out += ']';
  AppendJsonFigure(out, "steps", answer.Steps());
  AppendJsonKey(out, "shortest_steps");
  AppendShortest(out, answer, "null");
  if (costs.value_or(answer.TellsCosts())) {
    AppendJsonKey(out, "cost");
    AppendCost(out, answer.cost);
    AppendJsonKey(out, "least_cost");
    AppendLeastCost(out, answer, "null");
  }
  if (UnderOtherRules(answer) && answer.estimateAdmissible) {
    AppendJsonKey(out, "admissible");
    out += *answer.estimateAdmissible ? "true" : "false";
  }
  for (const CountFigure& figure : kCountFigures) {
    AppendJsonFigure(out, figure.key, answer.counts.*figure.count);
  }
  AppendJsonKey(out, "microseconds");
  AppendMicroseconds(out, answer.elapsed);
  out += '}';
}

void AppendTextLineError(std::string& out, std::int64_t line, std::string_view error) {
  out += "error: line ";
  AppendInteger(out, line);
  out += ": ";
  out += error;
  out += '\n';
}

void AppendJsonLineError(std::string& out, std::int64_t line, std::string_view error) {
  out += "{\"line\":";
  AppendInteger(out, line);
  out += ",\"error\":";
  AppendJsonString(out, error);
  out += "}\n";
}
