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

// A choice as the page names it, read as the command reads its options:
// the choice, or why it names none (`problem`, in the command's words).
// Whether the search walks by its rules is the caller's to ask
// (RulesProblem): the page shows a choice it would refuse.
struct ReadChoice {
  std::optional<SearchChoice> choice;
  std::string problem;
};

ReadChoice ChoiceOf(const PageChoice& page) {
  const std::optional<SearchKind> kind = SearchKindNamed(page.search);
  const std::optional<EstimateKind> estimate = EstimateKindNamed(page.estimate);
  if (!kind || !estimate) return {std::nullopt, "no search \"" + page.search + "\" with estimate \"" + page.estimate + "\""};
  // Within the weights the command takes, so that W x h cannot overflow f.
  if (!(page.weight >= 0 && page.weight <= kMaxWeight)) {
    return {std::nullopt, "weight " + WeightText(page.weight) + " is not a number from 0 to " + WeightText(kMaxWeight)};
  }
  SearchRules rules;
  const std::optional<MoveSet> moves = MovesNamed(page.moves);
  const std::optional<CornerRule> corners = CornersNamed(page.corners);
  const std::optional<DiagonalCost> diagonal = DiagonalNamed(page.diagonal);
  if (!moves) return {std::nullopt, "moves " + PlainQuoted(page.moves) + " is not " + kMovesNames};
  if (!corners) return {std::nullopt, "corners " + PlainQuoted(page.corners) + " is not " + kCornersNames};
  if (!diagonal) return {std::nullopt, "diagonal " + PlainQuoted(page.diagonal) + " is not " + kDiagonalNames};
  rules.moves = *moves;
  rules.corners = *corners;
  rules.diagonal = *diagonal;
  if (rules.moves == MoveSet::kFour && (rules.corners != CornerRule::kCut || rules.diagonal != DiagonalCost::kOne)) {
    return {std::nullopt, std::string(rules.corners != CornerRule::kCut ? "corners" : "diagonal") +
                              " apply to eight moves, not to moves 4"};
  }
  if (!page.cost.empty()) {
    if (const std::string problem = ReadTileCosts(page.cost, rules); !problem.empty()) {
      return {std::nullopt, "tile costs " + PlainQuoted(page.cost) + ": " + problem};
    }
  }
  return {SearchChoice{*kind, *estimate, page.weight, rules}, {}};
}

// The choice the command would run, or why it would not, in the words the
// explorer uses for it too.
ReadChoice RunnableChoice(const PageChoice& page) {
  ReadChoice read = ChoiceOf(page);
  if (read.choice) read.problem = RulesProblem(*read.choice);
  return read;
}

std::string ErrorJson(const std::string& problem) {
  CJsonWriter json;
  json.BeginObject();
  json.Key("error");
  json.String(problem);
  json.EndObject();
  return json.Text();
}

// The rules the choice's search walks by: zandrel's are the window program's.
SearchRules RulesOf(const SearchChoice& choice) { return TakesRules(choice.kind) ? choice.rules : SearchRules{}; }

std::optional<bool> AdmissibleUnder(const SearchChoice& choice, const SearchRules& rules) {
  return UsesEstimate(choice.kind) ? std::optional(NeverOverestimates(choice.estimate, rules)) : std::nullopt;
}

// Rules as the page's controls name them.
void WriteRules(CJsonWriter& json, const SearchRules& rules) {
  json.BeginObject();
  json.Key("moves");
  json.String(MovesName(rules.moves));
  json.Key("corners");
  json.String(CornersName(rules.corners));
  json.Key("diagonal");
  json.String(DiagonalName(rules.diagonal));
  json.Key("cost");
  json.String(TileCostsText(rules));
  json.EndObject();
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

std::string CMapSession::Searches() {
  CJsonWriter json;
  json.BeginArray();
  for (const SearchKind kind : AllSearchKinds()) {
    json.BeginObject();
    json.Key("name");
    json.String(SearchName(kind));
    json.Key("estimate");
    json.Bool(UsesEstimate(kind));
    json.Key("weight");
    json.Bool(UsesWeight(kind));
    json.Key("rules");
    json.Bool(TakesRules(kind));
    json.Key("frontier");
    json.String(FrontierName(FrontierOf(kind)));
    json.Key("bidirectional");
    json.Bool(IsBidirectional(kind));
    json.Key("counts_steps");
    json.Bool(CountsSteps(kind));
    // The rules a search keeps whatever it is given (zandrel's), or the only
    // ones it walks by (jps's); null for a search that walks by any.
    json.Key("own_rules");
    if (!TakesRules(kind)) {
      WriteRules(json, SearchRules{});
    } else if (kind == SearchKind::kJumpPoint) {
      WriteRules(json, JumpPointRules());
    } else {
      json.Null();
    }
    json.EndObject();
  }
  json.EndArray();
  return json.Text();
}

std::string CMapSession::Estimates() {
  CJsonWriter json;
  json.BeginArray();
  for (const EstimateKind kind : AllEstimateKinds()) json.String(EstimateName(kind));
  json.EndArray();
  return json.Text();
}

// Keys: problem (why the command would not run the choice, or null), and
// where the choice is one: search and described (the search, and with its
// rules, as the programs name them), rules (DescribeRules, empty for the
// window program's), chosen (the rules the choice carries as the controls
// name them: moves, corners, diagonal, cost, the tile costs written as the
// command writes them),
// tile_costs (a step onto each digit, 0 where it blocks), unit_steps,
// admissible (for a search that takes an estimate: whether it never
// overestimates under the rules; else null) and note (the command's note
// when it can, else empty).
std::string CMapSession::Describe(const PageChoice& page) {
  const ReadChoice read = RunnableChoice(page);
  CJsonWriter json;
  json.BeginObject();
  json.Key("problem");
  if (read.problem.empty()) {
    json.Null();
  } else {
    json.String(read.problem);
  }
  if (read.choice) {
    const SearchChoice& choice = *read.choice;
    const SearchRules rules = RulesOf(choice);
    const std::optional<bool> admissible = AdmissibleUnder(choice, rules);
    json.Key("search");
    json.String(DescribeSearch(choice));
    json.Key("described");
    json.String(DescribeSearchAndRules(choice));
    json.Key("rules");
    json.String(DescribeRules(rules));
    json.Key("chosen");
    WriteRules(json, choice.rules);
    json.Key("tile_costs");
    json.BeginArray();
    for (const std::uint16_t cost : rules.tileCosts) json.Number(cost);
    json.EndArray();
    json.Key("unit_steps");
    json.Bool(rules.UnitSteps());
    json.Key("admissible");
    if (admissible) {
      json.Bool(*admissible);
    } else {
      json.Null();
    }
    json.Key("note");
    json.String(EstimateNote(rules, admissible, DescribeSearch(choice)));
  }
  json.EndObject();
  return json.Text();
}

const SearchAnswer& CMapSession::AskWith(const SearchChoice& choice, int sx, int sy, int dx, int dy,
                                         CSearchObserver* watching) {
  const SearchAnswer& answer = Current().query->Ask(choice, sx, sy, dx, dy, watching);
  // The page tells an unreachable destination in its figures, from the answer.
  static_cast<void>(TakeWebSearchMessage());
  return answer;
}

std::string CMapSession::Ask(const PageChoice& page, int sx, int sy, int dx, int dy) {
  const ReadChoice read = RunnableChoice(page);
  if (!read.problem.empty()) return ErrorJson(read.problem);
  std::string out;
  AppendJsonObject(out, AskWith(*read.choice, sx, sy, dx, dy, nullptr), "");
  return out;
}

std::string CMapSession::Run(int view, const PageChoice& page, int sx, int sy, int dx, int dy) {
  if (view < 0 || view >= kViews) return ErrorJson("no view " + std::to_string(view));
  const auto at = static_cast<std::size_t>(view);
  const ReadChoice read = RunnableChoice(page);
  if (!read.problem.empty()) {
    m_replays[at].SetTrace({}, false, SearchChoice{}, kNoCell);
    m_requests[at] = ViewRequest{};
    return ErrorJson(read.problem);
  }
  CSearchTrace trace;
  const SearchAnswer& answer = AskWith(*read.choice, sx, sy, dx, dy, &trace);
  // With the map's grid, so that the replay's costs under √2 diagonals are
  // exact and a jump point search's scans are known.
  m_replays[at].SetTrace(trace, *read.choice, answer.cells.start, Current().grid.get());
  m_requests[at] = {answer.rules, answer.cells.start, answer.cells.destination,
                    answer.cells.refusal == RequestRefusal::kNone};
  std::string out;
  AppendJsonObject(out, answer, "");
  return out;
}

std::string CMapSession::Compare(const PageChoice& page, int sx, int sy, int dx, int dy) {
  const ReadChoice read = ChoiceOf(page);
  if (!read.choice) return ErrorJson(read.problem);
  const SearchRules& rules = read.choice->rules;
  std::vector<CompareEntry> entries;
  // As zandrel-path --compare: every search that walks by the rules.
  const std::vector<SearchKind> skipped = SkippedUnder(rules);
  for (const SearchKind kind : AllSearchKinds()) {
    if (std::find(skipped.begin(), skipped.end(), kind) != skipped.end()) continue;
    SearchChoice choice = *read.choice;
    choice.kind = kind;
    entries.push_back({choice, AskWith(choice, sx, sy, dx, dy, nullptr)});
  }
  std::string out;
  AppendCompareJson(out, entries, rules, skipped);
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

std::string CMapSession::ShortestRoute(int view) {
  CJsonWriter json;
  json.BeginArray();
  if (view >= 0 && view < kViews && m_requests[static_cast<std::size_t>(view)].searched) {
    const ViewRequest& request = m_requests[static_cast<std::size_t>(view)];
    for (const std::int32_t cell :
         ReferenceRoute(*Current().grid->MovesUnder(request.rules), request.start, request.destination)) {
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

// Keys: position, length, found, search (its name), frontier ("list" for
// this search's OPEN, "queue" or "heap" for a textbook search's), sides (2 for a bidirectional
// search's two frontiers, else 1) and next_side (the one that takes next:
// 0 grown from the destination, 1 from the start); open ([tile, g, h, f,
// order, priority, side, units, roots]: g the cost exactly, as units plus
// roots times the square root of 2, h the estimate the search used and
// priority the exact f; each frontier from its first node, the one that
// takes next first), closed (the same, each frontier in the order taken);
// marks (a tile's look on the map: [tile, 0 on CLOSED, 1 on OPEN or 2
// scanned by a jump point search and no node]); expanding (a tile, or -1)
// and expanding_side; route (tiles from the expanding node to its side's
// end); scan (the tiles the last expansion scanned, in its order); last (the
// last step: kind, tile, parent, g, f, side, and whether a node went back on
// OPEN from CLOSED), push (the push-down the last step belongs to: from, the
// successors done so far and all of them), propagated (tiles whose g fell by
// propagation), counts.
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
  const auto node = [&](int side, std::int32_t cell) {
    const NodeRecord& record = state.NodeOn(side, cell);
    json.BeginArray();
    json.Number(TileIndex(cell));
    json.Real(record.cost.Value());
    json.Real(record.h);
    json.Number(record.f);
    json.Number(record.order);
    json.Real(record.priority);
    json.Number(side);
    json.Number(record.cost.units);
    json.Number(record.cost.roots);
    json.EndArray();
  };
  json.Key("position");
  json.Number(replay.Position());
  json.Key("length");
  json.Number(replay.Length());
  json.Key("expansions");
  json.Number(replay.Expansions());
  json.Key("found");
  json.Bool(replay.Found());
  json.Key("search");
  json.String(SearchName(replay.Choice().kind));
  json.Key("frontier");
  json.String(FrontierName(FrontierOf(replay.Choice().kind)));
  json.Key("sides");
  json.Number(state.Sides());
  json.Key("next_side");
  json.Number(state.NextSide());
  json.Key("open");
  json.BeginArray();
  for (int turn = 0; turn < state.Sides(); ++turn) {
    const int side = (state.NextSide() + turn) % state.Sides();
    for (const std::int32_t cell : state.Open(side)) node(side, cell);
  }
  json.EndArray();
  json.Key("closed");
  json.BeginArray();
  for (int side = 0; side < state.Sides(); ++side) {
    for (const std::int32_t cell : state.Closed(side)) node(side, cell);
  }
  json.EndArray();
  // As the explorer's scene marks them: a tile on both frontiers by the
  // destination's.
  json.Key("marks");
  json.BeginArray();
  for (std::int32_t cell = 0; cell < kGridCells; ++cell) {
    if (!IsMapCell(cell)) continue;
    const NodeList list = state.Node(cell).list;
    const int mark = list == NodeList::kClosed ? 0 : list == NodeList::kOpen ? 1 : state.Scanned(cell) ? 2 : -1;
    if (mark < 0) continue;
    json.BeginArray();
    json.Number(TileIndex(cell));
    json.Number(mark);
    json.EndArray();
  }
  json.EndArray();
  json.Key("expanding");
  json.Number(TileIndex(state.Expanding()));
  json.Key("expanding_side");
  json.Number(state.ExpandingSide());
  json.Key("route");
  json.BeginArray();
  if (state.Expanding() >= 0) {
    for (const std::int32_t cell : state.ChainFrom(state.Expanding(), state.ExpandingSide())) {
      json.Number(TileIndex(cell));
    }
  }
  json.EndArray();
  json.Key("scan");
  json.BeginArray();
  for (const std::int32_t cell : state.LastScan()) json.Number(TileIndex(cell));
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
    json.Key("side");
    json.Number(state.LastStepSide());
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

bool CMapSession::SurveyBegin(const PageChoice& page, int startTile) {
  const ReadChoice read = RunnableChoice(page);
  if (!read.problem.empty()) return false;
  const std::optional<SearchChoice>& choice = read.choice;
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
  const SearchRules rules = RulesOf(m_survey.choice);
  AppendSurveyJson(out, m_survey.tally->Summary(), m_survey.seconds, rules, AdmissibleUnder(m_survey.choice, rules));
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
