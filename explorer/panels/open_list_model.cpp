/*
 * Turns the search state at the replay's position into table rows. Refresh copies the order of the
 * frontiers and works out the ties, the texts of f and h and the last step's row; data then
 * answers from these stored vectors, together with node records read live from the replay. Update
 * must be called after the replay moves: it wraps Refresh in the signals that tell views of a
 * changed row count. The column tips depend on the chosen search alone and are put together on
 * request.
 */
#include "explorer/panels/open_list_model.h"

#include <QBrush>
#include <QStringList>
#include <algorithm>

#include "explorer/model/replay_model.h"
#include "explorer/panels/cost_text.h"
#include "pathfinder/map_geometry.h"
#include "render/layer_style.h"

// The model does not own the replay, which must be there already, since Refresh reads it at once,
// and must outlive the model. No view is attached yet, so no signals are needed.
COpenListModel::COpenListModel(const CReplayModel* replay, QObject* parent)
    : QAbstractTableModel(parent), m_pReplay(replay) {
  Refresh();
}

namespace {

// All the rows OPEN has at the replay's position.
std::size_t RowsOf(const CSearchState& state) {
  // Counts without touching m_rows, because Update needs the new number before it may change the
  // rows.
  std::size_t rows = 0;
  for (int side = 0; side < state.Sides(); ++side) rows += state.Open(side).size();
  return rows;
}

}  // namespace

// Rebuilds every per-row vector together, as they share one index. It emits nothing itself; the
// caller announces the change.
void COpenListModel::Refresh() {
  const CSearchState& state = m_pReplay->State();
  m_rows.clear();
  // The side that takes next first.
  for (int turn = 0; turn < state.Sides(); ++turn) {
    // Wraps round the sides: with two sides and side 1 next, turn 0 gives 1 and turn 1 gives (1 +
    // 1) % 2 = 0.
    const int side = (state.NextSide() + turn) % state.Sides();
    int place = 0;
    // The place counts from 1 anew on each side, so with two frontiers it differs from the row
    // number.
    for (const std::int32_t cell : state.Open(side)) m_rows.push_back({cell, side, ++place});
  }
  m_nRows = static_cast<int>(m_rows.size());
  // Stays -1 when there is no last step or when its node is not on OPEN.
  m_nLastStepRow = -1;
  if (const TraceEvent* step = m_pReplay->LastStep()) {
    const int side = state.ExpandingSide();
    // Two frontiers can hold the same cell, so there the side has to match too; with a single side
    // the cell is enough.
    const auto at = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& row) {
      return row.cell == step->cell && (state.Sides() == 1 || row.side == side);
    });
    if (at != m_rows.end()) m_nLastStepRow = static_cast<int>(at - m_rows.begin());
  }
  // Ties are exact: a textbook search compares its unrounded priorities,
  // and two that round alike are no tie; and only within one frontier.
  std::vector<double> f(m_rows.size());
  std::vector<double> h(m_rows.size());
  for (std::size_t row = 0; row < m_rows.size(); ++row) {
    const NodeRecord& node = state.NodeOn(m_rows[row].side, m_rows[row].cell);
    f[row] = node.priority;
    h[row] = node.h;
  }
  // The side is compared first: the last row of one frontier and the first of the next are
  // neighbours in the table, but no tie even when their f is equal.
  const auto tied = [&](std::size_t a, std::size_t b) { return m_rows[a].side == m_rows[b].side && f[a] == f[b]; };
  m_ties.assign(m_rows.size(), Tie::kNone);
  for (std::size_t row = 0; row < m_rows.size(); ++row) {
    // The test for row 0 comes first because row is unsigned, and row - 1 would wrap to a huge
    // index.
    const bool above = row > 0 && tied(row - 1, row);
    const bool below = row + 1 < m_rows.size() && tied(row + 1, row);
    // For f of 5, 5, 5, 7 on one side the rows become kFirst, kMiddle, kLast and kNone. Just
    // neighbours are compared, so 5, 7, 5 gives no tie; a list that keeps a node's place after its
    // f falls can hold such an order.
    m_ties[row] = above && below ? Tie::kMiddle : above ? Tie::kLast : below ? Tie::kFirst : Tie::kNone;
  }
  // All of f goes in at once, since the places a text needs depend on the other values; h is
  // rounded value by value.
  m_fTexts = DistinctCostTexts(f);
  m_hTexts.clear();
  for (const double estimate : h) m_hTexts.push_back(CostText(estimate));
}

void COpenListModel::Update() {
  // Rows are told apart by place, not by node: a change of the count is
  // said as such, and every row's content may change with any step.
  const int before = m_nRows;
  // Views must hear of the rows to come or go before the model changes, so the new count is taken
  // before Refresh. From 5 rows to 8, rows 5 to 7 are inserted; from 8 to 5, the same three are
  // removed.
  const int after = static_cast<int>(RowsOf(m_pReplay->State()));
  if (after > before) {
    beginInsertRows({}, before, after - 1);
    // Refresh has to run between begin and end, as it changes m_nRows and with it what rowCount
    // answers.
    Refresh();
    endInsertRows();
  } else if (after < before) {
    beginRemoveRows({}, after, before - 1);
    Refresh();
    endRemoveRows();
  } else {
    Refresh();
  }
  // Covers the rows that were there before as well, since their content may have shifted. An empty
  // table has no last row to name, hence the test.
  if (m_nRows > 0) emit dataChanged(index(0, 0), index(m_nRows - 1, kColumnCount - 1));
}

// A valid parent is a cell, and cells of a table have no children.
int COpenListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_nRows; }

int COpenListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

// Any row outside the table, -1 included, counts as untied, so callers need not check first.
COpenListModel::Tie COpenListModel::TieAt(int row) const {
  return row >= 0 && row < m_nRows ? m_ties[static_cast<std::size_t>(row)] : Tie::kNone;
}

QVariant COpenListModel::data(const QModelIndex& index, int role) const {
  // Until the next update the replay may have moved on: the rows are the
  // last update's, the nodes the replay's now.
  if (!index.isValid() || index.row() >= m_nRows) return {};
  const Row& row = m_rows[static_cast<std::size_t>(index.row())];
  const std::int32_t cell = row.cell;
  // Found by side and cell, as the same cell can have a node on each side. The g, order and side
  // shown come from this live record, while place, f, h and the tie are as Refresh left them.
  const NodeRecord& node = m_pReplay->State().NodeOn(row.side, cell);
  const Tie tie = TieAt(index.row());
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case kPlace:
          return row.place;
        case kCell: {
          const MapTile tile = TileOfCell(cell);
          return QStringLiteral("%1, %2").arg(tile.column).arg(tile.row);
        }
        case kG:
          // Whole costs as numbers; under √2 diagonals as the others' costs.
          return node.cost.roots == 0 ? QVariant(node.cost.units) : QVariant(CostText(node.cost.Value()));
        case kH:
          return m_hTexts[static_cast<std::size_t>(index.row())];
        case kF:
          return m_fTexts[static_cast<std::size_t>(index.row())];
        case kTie:
          // A bracket over the rows of one f.
          switch (tie) {
            case Tie::kFirst:
              return QStringLiteral("\u2510");
            case Tie::kMiddle:
              return QStringLiteral("\u2502");
            case Tie::kLast:
              return QStringLiteral("\u2518");
            case Tie::kNone:
              return {};
          }
          // Each Tie value returns above; this keeps the case from running on into kOrder.
          return {};
        case kOrder:
          return node.order;
        case kSide:
          return node.side == 0 ? tr("destination") : tr("start");
        default:
          return {};
      }
    case Qt::TextAlignmentRole:
      return index.column() == kTie ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      // Tested before the ties, so the last step's row keeps its one colour across all columns
      // even when it is tied.
      if (index.row() == m_nLastStepRow) return QBrush(layer_style::kLastStepRow);
      // Only the columns that explain a tie are coloured: f, the bracket and the order that
      // settles it.
      if (tie != Tie::kNone && (index.column() == kF || index.column() == kTie || index.column() == kOrder)) {
        return QBrush(layer_style::kTieRows);
      }
      return {};
    case Qt::ToolTipRole: {
      QStringList lines;
      // The exact value is offered only when plain rounding hides something. The test uses
      // CostText, not the stored f text, which may show more places.
      if (index.column() == kF && CostText(node.priority) != ExactCostText(node.priority)) {
        lines << tr("f exactly: %1").arg(ExactCostText(node.priority));
      }
      if (index.column() == kG && node.cost.roots != 0) {
        lines << tr("g exactly: %1 + %2 \u00d7 \u221a2 = %3")
                     .arg(node.cost.units)
                     .arg(node.cost.roots)
                     .arg(ExactCostText(node.cost.Value()));
      }
      if (index.column() == kH && CostText(node.h) != ExactCostText(node.h)) {
        lines << tr("h exactly: %1").arg(ExactCostText(node.h));
      }
      // This line is added whichever column the pointer is on, so a tied row's f can get two
      // lines. An ordered list puts the newest of equals first, the queue and the heap the oldest.
      if (tie != Tie::kNone) {
        lines << (FrontierOf(m_pReplay->Choice().kind) == FrontierKind::kOrderedList
                      ? tr("Equal f: of these nodes the one put on OPEN last stands first, as its order shows.")
                      : tr("Equal f: of these nodes the one put on OPEN first stands first, as its order shows."));
      }
      // An invalid QVariant means no tool tip, where an empty string would still be a value.
      return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
    }
    default:
      return {};
  }
}

// Words each column's tip for the chosen search. It is static and reads nothing from the rows, so
// the tips do not depend on the replay's position.
QString COpenListModel::HeaderTip(int section, const SearchChoice& choice) {
  const QString search = QString::fromStdString(DescribeSearch(choice));
  const FrontierKind frontier = FrontierOf(choice.kind);
  const bool list = frontier == FrontierKind::kOrderedList;
  const bool twoSides = IsBidirectional(choice.kind);
  const SearchRules& rules = choice.rules;
  // The textbook estimates and weights, and √2 diagonals, give costs that are not whole.
  const QString places =
      UsesEstimate(choice.kind) || UsesWeight(choice.kind) || choice.kind == SearchKind::kJumpPoint ||
              (TakesRules(choice.kind) && rules.diagonal == DiagonalCost::kSqrt2)
          ? tr(" A cost that is not a whole number shows two places, or more where neighbours would read alike; "
               "its tool tip gives it exactly.")
          : QString();
  // `end` is where g is counted from and `goal` is where h points to. With two frontiers each side
  // has its own, so the words have to fit both.
  const QString end = twoSides ? tr("its frontier's end (the destination or the start)") : tr("the destination");
  const QString goal = twoSides ? tr("the other end") : tr("the start");
  switch (section) {
    case kPlace:
      // Taken before the switch on the frontier's kind, since turn-taking has to be explained
      // whatever holds the nodes.
      if (twoSides) {
        return tr("The node's place on its frontier: %1 grows one frontier from each end, and they take turns, "
                  "the destination's first; each takes its first node next. The frontier that takes next is "
                  "listed first.")
            .arg(search);
      }
      switch (frontier) {
        case FrontierKind::kOrderedList:
          return tr("The node's place on OPEN: the search takes the first one next.");
        case FrontierKind::kQueue:
          return tr("The node's place on the frontier of %1, a first-in first-out queue: the search takes the first "
                    "one next.")
              .arg(search);
        case FrontierKind::kHeap:
          return tr("The node's place on the frontier of %1, a binary heap: the search takes the first one next.")
              .arg(search);
      }
      return {};
    case kCell:
      return tr("The tile of the node, column and row.");
    case kG:
      if (choice.kind == SearchKind::kZandrel) {
        return tr("g: the steps from the destination to this tile along the node's route, each step 1, "
                  "straight or diagonal. The search runs backward, from the destination to the start.");
      }
      // Asked before UnitSteps, because a search that counts steps ignores what a step costs, even
      // under rules where steps differ.
      if (CountsSteps(choice.kind)) {
        return tr("g: the steps from %1 to this tile along the node's route, whatever a step costs. Like this "
                  "program's search, %2 runs from the destination to the start.")
            .arg(end, search);
      }
      if (rules.UnitSteps()) {
        return tr("g: the steps from %1 to this tile along the node's route, each step 1. Like this "
                  "program's search, %2 runs from the destination to the start.")
            .arg(end, search);
      }
      // One arg call fills all three markers in a single pass, so a percent sign inside an
      // inserted text is not taken for a marker. The middle text is empty unless diagonals cost
      // √2.
      return tr("g: the cost from %1 to this tile along the node's route, each step paying for the tile it "
                "enters (floor 1)%2. Like this program's search, %3 runs from the destination to the start.")
                 .arg(end,
                      rules.diagonal == DiagonalCost::kSqrt2 ? tr(", a diagonal step √2 times as much") : QString(),
                      search) +
             places;
    case kH:
      // Ten tiles straight from the start, this h is 160 squared, 25600, while a route of ten
      // steps adds just 10 to g.
      if (choice.kind == SearchKind::kZandrel) {
        return tr("h: the estimate of the rest of the way, the squared distance in pixels from this tile's "
                  "centre to the start's (16 pixels a tile). It grows with the square of the distance and a "
                  "step costs only 1, so h dwarfs g: the search goes almost straight for the start and finds a "
                  "shortest path only where the map lets it.");
      }
      // Comes before the UsesEstimate test because the estimate is named in the text itself and
      // not taken from choice.estimate.
      if (choice.kind == SearchKind::kJumpPoint) {
        return tr("h: the octile estimate of the cost from this tile to the start, exact over open floor under "
                  "these rules.") +
               places;
      }
      if (!UsesEstimate(choice.kind)) return tr("h: none; this search orders its frontier by g alone.");
      // Whether an estimate can overestimate depends on the rules as well as on the estimate, so
      // both are asked.
      return tr("h: the %1 estimate of the cost from this tile to %2, as the search used it; %3")
                 .arg(QString::fromLatin1(EstimateName(choice.estimate)), goal,
                      NeverOverestimates(choice.estimate, rules)
                          ? tr("it never overestimates under these rules.")
                          : tr("it can overestimate under these rules, so the path may cost more than the least.")) +
             places;
    case kF:
      // What f is made of differs by search: g alone, h alone, or a sum of the two, weighted for
      // A*. The tips also say whether a node moves when its f falls, which decides if the rows
      // stay sorted by f.
      switch (choice.kind) {
        case SearchKind::kZandrel:
          return tr("f = g + h, fixed when the node goes on OPEN: OPEN is kept in order of f as it was then, and "
                    "a node whose f falls later keeps its place.");
        case SearchKind::kBreadthFirst:
          return tr("f = g: the queue takes its nodes in the order they were queued, which is the order of g.");
        case SearchKind::kDijkstra:
          return tr("f = g, the node's priority; a shorter route moves the node to the place of its new f.");
        case SearchKind::kAStar:
          return tr("f = g + %1 \u00d7 h, the node's priority; a shorter route moves the node to the place of its "
                    "new f.")
                     .arg(QString::fromStdString(WeightText(choice.weight))) +
                 places;
        case SearchKind::kGreedy:
          return tr("f = h, the node's priority: its estimate alone.") + places;
        case SearchKind::kBidirectionalBfs:
          return tr("f = g: each frontier's queue takes its nodes in the order they were queued. The search "
                    "stops once the best meeting of the two is no longer than the two fronts' steps and one.");
        case SearchKind::kBidirectionalAStar:
          return tr("f = g + h, h toward the other end, the node's priority on its frontier; a shorter route moves "
                    "it to the place of its new f. The search stops once either frontier's least f reaches the "
                    "best meeting's cost.") +
                 places;
        case SearchKind::kJumpPoint:
          return tr("f = g + h over jump points: the node's priority; each node expanded scans on in the "
                    "directions a route may take and puts the jump points it finds on OPEN.") +
                 places;
      }
      return {};
    case kTie:
      return list ? tr("Nodes of equal f, bracketed: among equals the newest stands first.")
                  : tr("Nodes of exactly equal f, bracketed: among equals the one put on first stands first.");
    // The order number is what settles a tie, so this text has to agree with the tie's tip in
    // data: the highest number first on an ordered list, the lowest first otherwise.
    case kOrder:
      return list ? tr("When the node went on OPEN: 1 for the destination's node, counting up. Among nodes of "
                       "equal f the one put on last stands first.")
                  : tr("When the node went on the frontier: 1 for the destination's node, counting up; a shorter "
                       "route puts it on anew. Among nodes of equal f the one put on first stands first.");
    case kSide:
      return tr("The end the node's frontier grew from: the destination's or the start's.");
    default:
      return {};
  }
}

QVariant COpenListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headers are left to the base class, which numbers them.
  if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole) {
    switch (section) {
      case kPlace:
        return tr("#");
      case kCell:
        return tr("Tile");
      case kG:
        return tr("g");
      case kH:
        return tr("h");
      case kF:
        return tr("f");
      case kTie:
        return QStringLiteral("=");
      case kOrder:
        return tr("Order");
      case kSide:
        return tr("From");
      default:
        return {};
    }
  }
  // Built from the replay's present choice at each request, so nothing has to be stored or renewed
  // when another search is chosen.
  if (role == Qt::ToolTipRole) return HeaderTip(section, m_pReplay->Choice());
  return {};
}
