/*
 * Writes a search's answer as a text report of several lines, as a single text line or as a JSON
 * object, appending to the caller's string. The three forms draw the counts from one table and the
 * path cells from one tile writer, so they differ in punctuation and not in content. Each
 * CTextWriter is given its room beforehand, and its block ends before anything is appended to the
 * string directly.
 */
#include "cli/answer_report.h"

#include "cli/output_text.h"

namespace {

// For the text forms; JSON passes "null" to the same helpers.
constexpr const char* kNone = "none";

// The search's counts as each output names them.
struct CountFigure {
  const char* label;     // in the text report
  std::string_view key;  // in batch lines and JSON
  // A pointer to member lets one loop read each count from any answer. A new row shows up in every
  // form, and it uses up one of the dozen figures that kAnswerRoom allows for.
  std::int32_t SearchCounts::*count;
};
constexpr CountFigure kCountFigures[] = {
    {"nodes expanded", "expanded", &SearchCounts::expanded},
    {"inserted into OPEN", "inserted", &SearchCounts::inserted},
    {"improved", "improved", &SearchCounts::improved},
    {"propagation steps", "propagated", &SearchCounts::propagated},
    {"longest OPEN", "open_max", &SearchCounts::openMax},
};

// Room for one answer's part in a writer: its words and keys, under 128
// bytes in every form, and its figures, fewer than a dozen; then each path
// cell, two coordinates (a sign and ten digits each) with their comma and
// what stands around them, "[COL,ROW]," in JSON.
constexpr std::size_t kAnswerRoom = 128 + 12 * CTextWriter::kIntegerRoom;
constexpr std::size_t kCoordinateRoom = 11;
// The 4 covers the two brackets and two commas of "[COL,ROW],", which makes 26 bytes a cell: a
// path of 100 cells gets 2600.
constexpr std::size_t kTileRoom = 2 * kCoordinateRoom + 4;

std::size_t PathRoom(const PathAnswer& answer) { return answer.path.size() * kTileRoom; }

// A path cell as tiles, "COL,ROW".
void WriteTile(CTextWriter& writer, const PathPoint& point) {
  writer.Integer(point.x / kTileSize);
  writer.Put(',');
  writer.Integer(point.y / kTileSize);
}

void WritePath(CTextWriter& writer, const PathAnswer& answer) {
  for (std::size_t i = 0; i < answer.path.size(); ++i) {
    // The space goes before each cell but the first, so the path has no trailing space and an
    // empty path writes nothing.
    if (i > 0) {
      writer.Put(' ');
    }
    WriteTile(writer, answer.path[i]);
  }
}

void WriteShortest(CTextWriter& writer, const PathAnswer& answer, std::string_view none) {
  // Presence is tested, not the value, so a shortest path of 0 steps is written as 0.
  if (answer.shortestSteps) {
    writer.Integer(*answer.shortestSteps);
  } else {
    writer.Put(none);
  }
}

// The counts and the time, each key between `before` and `after` as the
// form has it: ` key=` in a line, `,"key":` in JSON.
void WriteFigures(CTextWriter& writer, const PathAnswer& answer, std::string_view before, std::string_view after) {
  // With " " and "=" a count of 120 comes out as ` expanded=120`; with `,"` and `":` it comes out
  // as `,"expanded":120`.
  for (const CountFigure& figure : kCountFigures) {
    writer.Put(before);
    writer.Put(figure.key);
    writer.Put(after);
    writer.Integer(answer.counts.*figure.count);
  }
  writer.Put(before);
  writer.Put("microseconds");
  writer.Put(after);
  WriteMicroseconds(writer, answer.elapsed);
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

}  // namespace

// Gives a null pointer when nothing was refused. The JSON form relies on that to write null; the
// text forms ask for the name only when the outcome is kRefused, since they append it untested.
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
  // An estimate whose admissibility is unknown counts as admissible here, so the note appears only
  // when it is known to overestimate and the rules are not the default ones. An empty string means
  // there is nothing to say.
  if (rules.IsDefault() || admissible.value_or(true)) {
    return {};
  }
  return "note: the estimate of " + search +
         " can overestimate under these rules, so its path may cost more than the least possible";
}

void AppendTextReport(std::string& out, const SearchAnswer& answer) {
  out += "path: ";
  switch (answer.Outcome()) {
    case PathOutcome::kFound: {
      CTextWriter writer(out, PathRoom(answer));
      WritePath(writer, answer);
      break;
    }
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
  {
    // The braces end this writer's life before the newline is appended to the string itself.
    CTextWriter writer(out, CTextWriter::kIntegerRoom);
    WriteShortest(writer, answer, kNone);
  }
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
  {
    // This writer covers only the part before the costs, which are appended to the string
    // directly; a second writer, with room for the path, takes the rest.
    CTextWriter writer(out, kAnswerRoom);
    switch (answer.Outcome()) {
      case PathOutcome::kFound:
        writer.Put("found");
        break;
      case PathOutcome::kUnreachable:
        writer.Put("unreachable");
        break;
      case PathOutcome::kRefused:
        writer.Put("refused:");
        writer.Put(RefusalName(answer.cells.refusal));
        break;
    }
    writer.Put(" steps=");
    writer.Integer(answer.Steps());
    writer.Put(" shortest_steps=");
    WriteShortest(writer, answer, kNone);
  }
  if (answer.TellsCosts()) {
    out += " cost=";
    AppendCost(out, answer.cost);
    out += " least_cost=";
    AppendLeastCost(out, answer, kNone);
  }
  // The path comes last on the line, after figures whose number is fixed; without a path the line
  // ends in "path=".
  CTextWriter writer(out, kAnswerRoom + PathRoom(answer));
  WriteFigures(writer, answer, " ", "=");
  writer.Put(" path=");
  WritePath(writer, answer);
  writer.Put('\n');
}

void AppendJsonLine(std::string& out, const SearchAnswer& answer) {
  AppendJsonObject(out, answer, {});
  out += '\n';
}

// `firstMembers` goes straight after the opening brace and has to bring its own closing comma,
// because "found" follows without one: `"line":3,` gives `{"line":3,"found":`. `costs` forces the
// cost members in or out; left empty, the answer decides.
void AppendJsonObject(std::string& out, const SearchAnswer& answer, std::string_view firstMembers,
                      std::optional<bool> costs) {
  {
    CTextWriter writer(out, kAnswerRoom + firstMembers.size() + PathRoom(answer));
    writer.Put('{');
    writer.Put(firstMembers);
    writer.Put("\"found\":");
    writer.Put(answer.found ? "true" : "false");
    writer.Put(",\"refused\":");
    if (const char* refusal = RefusalName(answer.cells.refusal)) {
      // The names are plain words: nothing in them is escaped.
      writer.Put('"');
      writer.Put(refusal);
      writer.Put('"');
    } else {
      writer.Put("null");
    }
    writer.Put(",\"path\":[");
    for (std::size_t i = 0; i < answer.path.size(); ++i) {
      // The comma belongs to every cell after the first, so an empty path gives `[]`.
      writer.Put(i > 0 ? ",[" : "[");
      WriteTile(writer, answer.path[i]);
      writer.Put(']');
    }
    writer.Put("],\"steps\":");
    writer.Integer(answer.Steps());
    writer.Put(",\"shortest_steps\":");
    WriteShortest(writer, answer, "null");
  }
  if (costs.value_or(answer.TellsCosts())) {
    AppendJsonKey(out, "cost");
    AppendCost(out, answer.cost);
    AppendJsonKey(out, "least_cost");
    AppendLeastCost(out, answer, "null");
  }
  // The key is left out under the default rules or when admissibility is unknown, so a reader must
  // not take its absence for false.
  if (UnderOtherRules(answer) && answer.estimateAdmissible) {
    AppendJsonKey(out, "admissible");
    out += *answer.estimateAdmissible ? "true" : "false";
  }
  CTextWriter writer(out, kAnswerRoom);
  // Each figure brings its own leading comma, which is valid here because "shortest_steps" at
  // least has been written before it.
  WriteFigures(writer, answer, ",\"", "\":");
  writer.Put('}');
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
  // No quotes are written around the error here, unlike the keys: AppendJsonString has to supply
  // them along with the escaping.
  AppendJsonString(out, error);
  out += "}\n";
}
