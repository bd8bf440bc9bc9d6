#include "web/bindings/map_session.h"

#include <algorithm>
#include <chrono>

#include "cli/answer_report.h"
#include "cli/compare_report.h"
#include "cli/survey_report.h"
#include "map/map_file.h"
#include "pathfinder/random_map.h"
#include "pathfinder/request_cells.h"
#include "searches/heat_scale.h"
#include "web/bindings/json_writer.h"
#include "web/bindings/web_window_system.h"

namespace {

// The search named as `zandrel-path --search` takes it; nothing for a name
// it does not know.
std::optional<SearchChoice> ChoiceNamed(const std::string& search, const std::string& estimate, double weight) {
  const std::optional<SearchKind> kind = SearchKindNamed(search);
  const std::optional<EstimateKind> estimateKind = EstimateKindNamed(estimate);
  // Within the weights the command takes, so that W x h cannot overflow f.
  if (!kind || !estimateKind || !(weight >= 0 && weight <= kMaxWeight)) return std::nullopt;
  return SearchChoice{*kind, *estimateKind, weight};
}

std::string UnknownSearch(const std::string& search, const std::string& estimate, double weight) {
  CJsonWriter json;
  json.BeginObject();
  json.Key("error");
  // A weight the command would refuse is named as such, not as a search
  // the page does not know.
  if (SearchKindNamed(search) && EstimateKindNamed(estimate) && !(weight >= 0 && weight <= kMaxWeight)) {
    json.String("weight " + WeightText(weight) + " is not a number from 0 to " + WeightText(kMaxWeight));
  } else {
    json.String("no search \"" + search + "\" with estimate \"" + estimate + "\"");
  }
  json.EndObject();
  return json.Text();
}

// A grid cell as the page counts tiles: the map tile's index, row by row;
// -1 for no cell or one off the map.
std::int64_t TileIndex(std::int32_t cell) {
  if (cell < 0 || !IsMapCell(cell)) return -1;
  return MapIndexOf(TileOfCell(cell));
}

const char* StepName(SearchStep step) {
  switch (step) {
    case SearchStep::kOpened:
      return "opened";
    case SearchStep::kExpanded:
      return "expanded";
    case SearchStep::kImprovedOpen:
      return "improved-open";
    case SearchStep::kImprovedClosed:
      return "improved-closed";
    case SearchStep::kPropagated:
      return "propagated";
  }
  return "";
}

const char* EndName(MapReadEnd end) {
  switch (end) {
    case MapReadEnd::kEndOfFile:
      return "end-of-file";
    case MapReadEnd::kZeroByte:
      return "zero-byte";
    case MapReadEnd::kHighByte:
      return "high-byte";
    case MapReadEnd::kFull:
      return "full";
  }
  return "";
}

const char* FrontierName(FrontierKind frontier) {
  switch (frontier) {
    case FrontierKind::kOrderedList:
      return "list";
    case FrontierKind::kQueue:
      return "queue";
    case FrontierKind::kHeap:
      return "heap";
  }
  return "";
}

bool IsLayout(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void WriteCounts(CJsonWriter& json, const SearchCounts& counts) {
  json.Key("counts");
  json.BeginObject();
  json.Key("expanded");
  json.Number(counts.expanded);
  json.Key("inserted");
  json.Number(counts.inserted);
  json.Key("improved");
  json.Number(counts.improved);
  json.Key("propagated");
  json.Number(counts.propagated);
  json.Key("open_max");
  json.Number(counts.openMax);
  json.EndObject();
}

// A node as the OPEN table and the pointer's words show it.
void WriteNode(CJsonWriter& json, std::int32_t cell, const NodeRecord& node) {
  json.BeginArray();
  json.Number(TileIndex(cell));
  json.Number(node.g);
  json.Real(node.h);
  json.Number(node.f);
  json.Number(node.order);
  json.Real(node.priority);
  json.EndArray();
}

}  // namespace

CMapSession::CMapSession() = default;

CMapSession::Searched& CMapSession::Current() {
  if (!m_searched) {
    Searched searched;
    searched.grid = std::make_unique<CSearchGrid>(m_values);
    searched.tables = std::make_unique<CDistanceTables>(*searched.grid);
    searched.query = std::make_unique<CSearchQuery>(*searched.grid, *searched.tables);
    m_searched = std::move(searched);
  }
  return *m_searched;
}

std::string CMapSession::LoadMap(const std::string& bytes) {
  MapValues read{};
  const MapReadReport report = ReadMapText(bytes, read.data());
  m_values = read;
  m_searched.reset();
  // What lies beyond where the reading stopped, other than line ends after
  // a full map, as the explorer tells it.
  std::int64_t unread = std::max<std::int64_t>(0, static_cast<std::int64_t>(bytes.size()) - report.endOffset);
  if (report.end == MapReadEnd::kEndOfFile ||
      (report.end == MapReadEnd::kFull &&
       std::all_of(bytes.begin() + std::min<std::int64_t>(report.endOffset, static_cast<std::int64_t>(bytes.size())),
                   bytes.end(), IsLayout))) {
    unread = 0;
  }
  CJsonWriter json;
  json.BeginObject();
  json.Key("digits");
  json.Number(report.digits);
  json.Key("ignored");
  json.Number(report.ignored);
  json.Key("end");
  json.String(EndName(report.end));
  json.Key("end_offset");
  json.Number(report.endOffset);
  json.Key("byte_order_mark");
  json.Bool(report.byteOrderMark);
  json.Key("unread");
  json.Number(unread);
  json.EndObject();
  return json.Text();
}

std::string CMapSession::MapText() const {
  std::string text;
  text.reserve(static_cast<std::size_t>((kMapColumns + 1) * kMapRows));
  for (int row = 0; row < kMapRows; ++row) {
    for (int column = 0; column < kMapColumns; ++column) {
      text += static_cast<char>('0' + m_values[static_cast<std::size_t>(MapIndexOf({column, row}))]);
    }
    text += '\n';
  }
  return text;
}

std::string CMapSession::Values() const {
  std::string digits;
  digits.reserve(m_values.size());
  for (const std::int32_t value : m_values) digits += static_cast<char>('0' + value);
  return digits;
}

bool CMapSession::SetValues(const std::string& digits) {
  if (digits.size() != m_values.size() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  for (std::size_t i = 0; i < m_values.size(); ++i) m_values[i] = digits[i] - '0';
  m_searched.reset();
  return true;
}

std::string CMapSession::RandomValues(int densityPercent, std::uint32_t seed, int wall, int keepA, int keepB) {
  std::vector<MapTile> keep;
  for (const int tile : {keepA, keepB}) {
    if (tile >= 0 && tile < kMapTiles) keep.push_back({tile % kMapColumns, tile / kMapColumns});
  }
  const MapValues values =
      RandomMap(std::clamp(densityPercent, 0, kMaxDensityPercent), seed, wall <= 0 ? kAnyWallValue : wall, keep);
  std::string digits;
  for (const std::int32_t value : values) digits += static_cast<char>('0' + value);
  return digits;
}

const PathAnswer& CMapSession::AskWith(const SearchChoice& choice, int sx, int sy, int dx, int dy,
                                       CSearchObserver* watching) {
  const PathAnswer& answer = Current().query->Ask(choice, sx, sy, dx, dy, watching);
  // The page tells an unreachable destination in its figures, from the answer.
  static_cast<void>(TakeWebSearchMessage());
  return answer;
}

std::string CMapSession::Ask(const std::string& search, const std::string& estimate, double weight, int sx, int sy,
                             int dx, int dy) {
  const std::optional<SearchChoice> choice = ChoiceNamed(search, estimate, weight);
  if (!choice) return UnknownSearch(search, estimate, weight);
  std::string out;
  AppendJsonObject(out, AskWith(*choice, sx, sy, dx, dy, nullptr), "");
  return out;
}

std::string CMapSession::Run(int view, const std::string& search, const std::string& estimate, double weight, int sx,
                             int sy, int dx, int dy) {
  const std::optional<SearchChoice> choice = ChoiceNamed(search, estimate, weight);
  if (!choice || view < 0 || view >= kViews) return UnknownSearch(search, estimate, weight);
  CSearchTrace trace;
  const PathAnswer& answer = AskWith(*choice, sx, sy, dx, dy, &trace);
  m_replays[static_cast<std::size_t>(view)].SetTrace(trace, *choice, answer.cells.start);
  std::string out;
  AppendJsonObject(out, answer, "");
  return out;
}

std::string CMapSession::Compare(const std::string& estimate, double weight, int sx, int sy, int dx, int dy) {
  const std::optional<SearchChoice> base = ChoiceNamed("zandrel", estimate, weight);
  if (!base) return UnknownSearch("zandrel", estimate, weight);
  std::vector<CompareEntry> entries;
  // As zandrel-path --compare: every search that walks by the rules.
  const std::vector<SearchKind> skipped = SkippedUnder(base->rules);
  for (const SearchKind kind : AllSearchKinds()) {
    if (std::find(skipped.begin(), skipped.end(), kind) != skipped.end()) continue;
    SearchChoice choice = *base;
    choice.kind = kind;
    entries.push_back({choice, AskWith(choice, sx, sy, dx, dy, nullptr)});
  }
  std::string out;
  AppendCompareJson(out, entries, base->rules, skipped);
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string CMapSession::ShortestRoute(int sx, int sy, int dx, int dy) {
  Searched& searched = Current();
  const RequestCells cells = ClassifyRequest(searched.grid->Walkability(), sx, sy, dx, dy);
  CJsonWriter json;
  json.BeginArray();
  if (cells.refusal == RequestRefusal::kNone) {
    for (const std::int32_t cell : FewestStepsRoute(*searched.grid, cells.start, cells.destination)) {
      json.Number(TileIndex(cell));
    }
  }
  json.EndArray();
  return json.Text();
}

int CMapSession::ReplayLength(int view) const {
  return view >= 0 && view < kViews ? m_replays[static_cast<std::size_t>(view)].Length() : 0;
}

int CMapSession::ReplayExpansions(int view) const {
  return view >= 0 && view < kViews ? m_replays[static_cast<std::size_t>(view)].Expansions() : 0;
}

int CMapSession::PositionAfterExpansions(int view, int expansions) const {
  return view >= 0 && view < kViews ? m_replays[static_cast<std::size_t>(view)].PositionAfterExpansions(expansions)
                                    : 0;
}

// Keys: position, length, found, frontier ("list" for this search's OPEN,
// "queue" or "heap" for a textbook search's), open ([tile, g, h, f, order,
// priority], h the estimate the search used and priority the exact f,
// from OPEN's first node), closed (the same, in the order taken), expanding
// (a tile, or -1), route (tiles from the expanding node to the destination),
// last (the last step: kind, tile, parent, g, f, and whether a node went back
// on OPEN from CLOSED), push (the push-down the last step belongs to: from,
// the successors done so far and all of them), propagated (tiles whose g
// fell by propagation), counts.
std::string CMapSession::StateAt(int view, int position) {
  CJsonWriter json;
  json.BeginObject();
  if (view < 0 || view >= kViews) {
    json.EndObject();
    return json.Text();
  }
  CSearchReplay& replay = m_replays[static_cast<std::size_t>(view)];
  replay.SetPosition(position);
  const CSearchState& state = replay.State();
  json.Key("position");
  json.Number(replay.Position());
  json.Key("length");
  json.Number(replay.Length());
  json.Key("expansions");
  json.Number(replay.Expansions());
  json.Key("found");
  json.Bool(replay.Found());
  json.Key("frontier");
  json.String(FrontierName(FrontierOf(replay.Choice().kind)));
  json.Key("open");
  json.BeginArray();
  for (const std::int32_t cell : state.Open()) WriteNode(json, cell, state.Node(cell));
  json.EndArray();
  json.Key("closed");
  json.BeginArray();
  for (const std::int32_t cell : state.Closed()) WriteNode(json, cell, state.Node(cell));
  json.EndArray();
  json.Key("expanding");
  json.Number(TileIndex(state.Expanding()));
  json.Key("route");
  json.BeginArray();
  if (state.Expanding() >= 0) {
    for (const std::int32_t cell : state.ChainFrom(state.Expanding())) json.Number(TileIndex(cell));
  }
  json.EndArray();
  json.Key("last");
  if (const TraceEvent* step = replay.LastStep()) {
    const TraceEvent* before = replay.StepBeforeLast();
    json.BeginObject();
    json.Key("step");
    json.String(StepName(step->step));
    json.Key("tile");
    json.Number(TileIndex(step->cell));
    json.Key("parent");
    json.Number(TileIndex(step->parent));
    json.Key("g");
    json.Number(step->g);
    json.Key("f");
    json.Number(step->f);
    json.Key("put_back");
    json.Bool(step->step == SearchStep::kOpened && before != nullptr &&
              before->step == SearchStep::kImprovedClosed && before->cell == step->cell);
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("push");
  const CSearchReplay::PushDown push = replay.CurrentPushDown();
  if (replay.LastStep() != nullptr && !push.children.empty()) {
    json.BeginObject();
    json.Key("from");
    json.Number(TileIndex(replay.Events()[static_cast<std::size_t>(push.first)].cell));
    json.Key("done");
    json.Number(replay.Position() - 1 - push.first);
    json.Key("children");
    json.BeginArray();
    for (const std::int32_t cell : push.children) json.Number(TileIndex(cell));
    json.EndArray();
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("propagated");
  json.BeginArray();
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (state.Node(cell).propagated) json.Number(TileIndex(cell));
  }
  json.EndArray();
  WriteCounts(json, state.Counts());
  json.EndObject();
  return json.Text();
}

bool CMapSession::SurveyBegin(const std::string& search, const std::string& estimate, double weight, int startTile) {
  const std::optional<SearchChoice> choice = ChoiceNamed(search, estimate, weight);
  if (!choice) return false;
  Searched& searched = Current();
  m_survey = SurveyRun{};
  m_survey.choice = *choice;
  if (startTile >= 0 && startTile < kMapTiles) {
    m_survey.start = CellOf({startTile % kMapColumns, startTile / kMapColumns});
  }
  m_survey.jobs = std::make_unique<CSurveyJobs>(*searched.grid, SurveyPlan{*choice, m_survey.start});
  m_survey.jobs->ForEach([&](const CSurveyJobs::Job& job) { m_survey.pending.push_back(job); });
  m_survey.query = std::make_unique<CSearchQuery>(*searched.grid, *searched.tables);
  m_survey.tally = std::make_unique<CSurveyTally>(searched.grid->Cells());
  return true;
}

double CMapSession::SurveyStep(int jobs) {
  if (!m_survey.tally) return 1;
  const auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < jobs && m_survey.next < m_survey.pending.size(); ++i, ++m_survey.next) {
    for (const SurveyRow& row : AnswerSurveyJob(*m_survey.query, m_survey.choice, m_survey.pending[m_survey.next])) {
      m_survey.tally->Add(row);
    }
  }
  static_cast<void>(TakeWebSearchMessage());
  m_survey.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return m_survey.pending.empty() ? 1.0
                                  : static_cast<double>(m_survey.next) / static_cast<double>(m_survey.pending.size());
}

std::string CMapSession::SurveySummary() {
  if (!m_survey.tally) return "{}";
  std::string out;
  AppendSurveyJson(out, m_survey.tally->Summary(), m_survey.seconds);
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Keys: top and step (the colour scale), largest, and tiles, one per map
// tile: null for the map's own tile, ["start", 0] for the start's, else
// [kind, excess, red, green, blue] with kind "excess" or "no-route".
std::string CMapSession::SurveyHeat() {
  CJsonWriter json;
  json.BeginObject();
  if (!m_survey.tally) {
    json.EndObject();
    return json.Text();
  }
  const ::SurveyHeat heat = HeatOfSurvey(*m_survey.tally, *Current().grid, m_survey.start);
  const HeatScale scale = HeatScaleFor(heat.largest);
  json.Key("top");
  json.Real(scale.top);
  json.Key("step");
  json.Real(scale.step);
  json.Key("largest");
  json.Real(heat.largest);
  json.Key("tiles");
  json.BeginArray();
  for (const SurveyTileHeat& tile : heat.tiles) {
    const auto write = [&](const char* kind, double excess, HeatRgb rgb) {
      json.BeginArray();
      json.String(kind);
      json.Real(excess);
      json.Number(rgb.red);
      json.Number(rgb.green);
      json.Number(rgb.blue);
      json.EndArray();
    };
    switch (tile.kind) {
      case SurveyTileHeat::Kind::kNone:
        json.Null();
        break;
      case SurveyTileHeat::Kind::kExcess:
        write("excess", tile.excess, HeatRgbOf(tile.excess, scale));
        break;
      case SurveyTileHeat::Kind::kNoRoute:
        write("no-route", 0, kHeatUnreachableRgb);
        break;
      case SurveyTileHeat::Kind::kStart:
        // The start's marker stands there; the page draws it.
        json.BeginArray();
        json.String("start");
        json.Real(0);
        json.EndArray();
        break;
    }
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

std::string CMapSession::HeatColour(double value, double top) {
  const HeatRgb rgb = HeatRgbOf(value, HeatScale{top, top});
  return "rgb(" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " + std::to_string(rgb.blue) + ")";
}
