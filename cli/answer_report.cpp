#include "cli/answer_report.h"

#include "cli/output_text.h"

namespace {

constexpr const char* kNone = "none";

// A path cell as tiles, "COL,ROW".
void AppendTile(std::string& out, const PathPoint& point) {
  AppendInteger(out, point.x / CPathfinder::kTileSize);
  out += ',';
  AppendInteger(out, point.y / CPathfinder::kTileSize);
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

void AppendTextFigure(std::string& out, const char* label, std::int64_t value) {
  out += label;
  out += ": ";
  AppendInteger(out, value);
  out += '\n';
}

void AppendKeyValue(std::string& out, const char* key, std::int64_t value) {
  out += ' ';
  out += key;
  out += '=';
  AppendInteger(out, value);
}

void AppendJsonKey(std::string& out, const char* key) {
  out += ",\"";
  out += key;
  out += "\":";
}

void AppendJsonFigure(std::string& out, const char* key, std::int64_t value) {
  AppendJsonKey(out, key);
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

void AppendTextReport(std::string& out, const PathAnswer& answer) {
  out += "path: ";
  if (answer.found) {
    AppendPath(out, answer);
  } else if (answer.Unreachable()) {
    out += "none, the destination cannot reach the start";
  } else {
    out += "none, refused: ";
    out += RefusalName(answer.cells.refusal);
  }
  out += '\n';
  AppendTextFigure(out, "steps", answer.Steps());
  out += "shortest possible steps: ";
  AppendShortest(out, answer, kNone);
  out += '\n';
  AppendTextFigure(out, "nodes expanded", answer.counts.expanded);
  AppendTextFigure(out, "inserted into OPEN", answer.counts.inserted);
  AppendTextFigure(out, "improved", answer.counts.improved);
  AppendTextFigure(out, "propagation steps", answer.counts.propagated);
  AppendTextFigure(out, "longest OPEN", answer.counts.openMax);
  out += "microseconds: ";
  AppendMicroseconds(out, answer.elapsed);
  out += '\n';
}

void AppendTextLine(std::string& out, const PathAnswer& answer) {
  if (answer.found) {
    out += "found";
  } else if (answer.Unreachable()) {
    out += "unreachable";
  } else {
    out += "refused:";
    out += RefusalName(answer.cells.refusal);
  }
  AppendKeyValue(out, "steps", answer.Steps());
  out += " shortest_steps=";
  AppendShortest(out, answer, kNone);
  AppendKeyValue(out, "expanded", answer.counts.expanded);
  AppendKeyValue(out, "inserted", answer.counts.inserted);
  AppendKeyValue(out, "improved", answer.counts.improved);
  AppendKeyValue(out, "propagated", answer.counts.propagated);
  AppendKeyValue(out, "open_max", answer.counts.openMax);
  out += " microseconds=";
  AppendMicroseconds(out, answer.elapsed);
  out += " path=";
  AppendPath(out, answer);
  out += '\n';
}

void AppendJsonLine(std::string& out, const PathAnswer& answer) {
  out += "{\"found\":";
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
  AppendJsonFigure(out, "expanded", answer.counts.expanded);
  AppendJsonFigure(out, "inserted", answer.counts.inserted);
  AppendJsonFigure(out, "improved", answer.counts.improved);
  AppendJsonFigure(out, "propagated", answer.counts.propagated);
  AppendJsonFigure(out, "open_max", answer.counts.openMax);
  AppendJsonKey(out, "microseconds");
  AppendMicroseconds(out, answer.elapsed);
  out += "}\n";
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
