/*
 * Shows one search's result as a message and a form of figures, and marks those that differ from a
 * second panel's. ShowOutcome writes the message, the compared figures and the search time; paint
 * and drag times come through calls of their own. Each compared figure keeps its text, explanation
 * and mark beside its label, so that MarkDifferences can compare two panels without reading their
 * widgets. It has to run after both panels have their outcomes, because ShowOutcome changes texts
 * and cost rows but leaves the old marks standing.
 */
#include "explorer/panels/figures_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "explorer/model/path_search.h"
#include "explorer/panels/cost_text.h"
#include "searches/search_rules.h"
#include "render/layer_style.h"

namespace {

constexpr double kNanosecondsPerMicrosecond = 1e3;
constexpr double kNanosecondsPerMillisecond = 1e6;
// The message can take three lines; the figures below keep their place.
constexpr int kMessageLines = 3;

// Searches take microseconds, their pictures milliseconds.
QString Duration(std::int64_t nanoseconds) {
  // The unit changes at one millisecond: 12,345 ns reads 12.3 µs, and 1,500,000 ns reads 1.50 ms.
  const auto value = static_cast<double>(nanoseconds);
  if (value < kNanosecondsPerMillisecond) {
    return CFiguresPanel::tr("%1 µs").arg(value / kNanosecondsPerMicrosecond, 0, 'f', 1);
  }
  return CFiguresPanel::tr("%1 ms").arg(value / kNanosecondsPerMillisecond, 0, 'f', 2);
}

// Stands for a figure there is nothing to tell for. Two dashes compare as equal, so a figure
// missing from both searches is not marked.
QString Dash() { return QStringLiteral("\u2013"); }

QString Unreachable() { return QString::fromLatin1(kUnreachableWords); }

// A figure that differs from the other search's.
QString DifferentStyle() {
  return QStringLiteral("QLabel { background: %1; font-weight: bold; }").arg(layer_style::kDifferentFigure.name());
}

// What a step of the path costs under the rules the search walked by, so
// that the steps' tool tip never says they all cost 1 where they do not.
QString PathStepsWhat(const SearchRules& rules) {
  const bool diagonals = rules.moves == MoveSet::kEight;
  // The diagonal's price matters only where diagonals are allowed: under four moves, kSqrt2
  // changes nothing and the tip still says that each step costs 1.
  const bool rootTwo = diagonals && rules.diagonal == DiagonalCost::kSqrt2;
  const QString steps = CFiguresPanel::tr("Steps of the path this search found");
  if (!rules.HasTerrain() && !rootTwo) {
    return diagonals ? CFiguresPanel::tr("%1; each step, straight or diagonal, costs 1").arg(steps)
                     : CFiguresPanel::tr("%1, four moves with no diagonal; each step costs 1").arg(steps);
  }
  if (!rules.HasTerrain()) {
    return CFiguresPanel::tr("%1; a straight step costs 1, a diagonal \u221a2, which Path cost adds up").arg(steps);
  }
  // With terrain the tile entered sets the price, so this wording also serves four moves and
  // diagonals that cost no more than straight steps; only the root-two case adds to it.
  const QString tiles = CFiguresPanel::tr("%1; each step costs what the tile it enters costs (floor 1)").arg(steps);
  if (rootTwo) return CFiguresPanel::tr("%1, a diagonal \u221a2 times as much, which Path cost adds up").arg(tiles);
  return CFiguresPanel::tr("%1, which Path cost adds up").arg(tiles);
}

}  // namespace

CFiguresPanel::CFiguresPanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  m_pName = new QLabel(this);
  m_pName->setObjectName(QStringLiteral("searchName"));
  m_pName->setTextFormat(Qt::PlainText);
  // A long search name wraps rather than widen the panel beside OPEN.
  m_pName->setWordWrap(true);
  QFont bold = m_pName->font();
  bold.setBold(true);
  m_pName->setFont(bold);
  layout->addWidget(m_pName);
  m_pMessage = new QLabel(this);
  m_pMessage->setWordWrap(true);
  m_pMessage->setObjectName(QStringLiteral("message"));
  m_pMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_pMessage->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Fixed, so that two panels side by side keep their rows level; and no
  // width of its own, so that a long message never pushes the map aside.
  m_pMessage->setFixedHeight(m_pMessage->fontMetrics().lineSpacing() * kMessageLines);
  m_pMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  layout->addWidget(m_pMessage);
  m_pForm = new QFormLayout;
  m_pForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  layout->addLayout(m_pForm);

  // The default rules fill the tip until ShowOutcome brings those the search walked by.
  AddCompared(kPathSteps, tr("Path steps"), "pathSteps", PathStepsWhat(SearchRules{}));
  AddCompared(kShortestSteps, tr("Shortest possible"), "shortestSteps",
              tr("The fewest steps between the two tiles, found by a breadth-first search"));
  AddCompared(kExpanded, tr("Nodes expanded"), "expanded", tr("Nodes moved from OPEN to CLOSED, the start's node included"));
  AddCompared(kInserted, tr("Nodes inserted"), "inserted", tr("Nodes put on OPEN, the destination's node included"));
  AddCompared(kImproved, tr("Improvements"), "improved", tr("Shorter routes found to a node on OPEN or on CLOSED"));
  AddCompared(kPropagated, tr("Propagation steps"), "propagated",
              tr("Successors whose g fell as a shorter route was pushed down"));
  AddCompared(kOpenMax, tr("Longest OPEN"), "openMax", tr("The most nodes OPEN held at any moment"));
  AddCompared(kPathCost, tr("Path cost"), "pathCost",
              tr("What the path found costs, walked from the start: each step pays for the tile it enters (floor "
                 "1), a diagonal \u221a2 times as much where the rules say so"));
  AddCompared(kLeastCost, tr("Least possible"), "leastCost",
              tr("The least any route between the two tiles costs under the search's rules, found by Dijkstra's "
                 "search"));
  // Comes after both cost rows are added, since the form finds a row to hide by its value label.
  ShowCosts(false);
  m_pSearchTime = AddRow(tr("Search time"), "searchTime", tr("The path request alone, as the window program runs it"));
  m_pPaintTime = AddRow(tr("Search + repaint"), "paintTime", tr("From the start of the search to its picture in the view"));
  m_pDrag = AddRow(tr("Last drag"), "lastDrag",
                   tr("Searches during the last marker drag, and the longest of them with its repaint"));
  // As tall as its rows: more height goes to the map and to OPEN.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

// Adds a row that reads as a dash until a figure arrives, with the same tip on name and value. The
// panel owns both labels; the one returned is the value, by which the form can find the row again.
QLabel* CFiguresPanel::AddRow(const QString& name, const char* objectName, const QString& toolTip) {
  auto* value = new QLabel(Dash(), this);
  value->setToolTip(toolTip);
  // The panel's width comes from the window, not from the figures' texts.
  value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  value->setObjectName(QString::fromLatin1(objectName));
  auto* label = new QLabel(name, this);
  label->setToolTip(toolTip);
  m_pForm->addRow(label, value);
  return value;
}

// Records the new row under its figure's index. Rows added through AddRow alone, such as the
// times, stay out of the comparison.
void CFiguresPanel::AddCompared(Compared figure, const QString& name, const char* objectName, const QString& toolTip) {
  Figure& entry = m_figures[figure];
  entry.label = AddRow(name, objectName, toolTip);
  entry.what = toolTip;
  entry.text = entry.label->text();
}

// Hides or shows name and value together. The figures' texts are kept either way, so hidden costs
// still take part in ComparedFigures and in the marking.
void CFiguresPanel::ShowCosts(bool shown) {
  if (shown == m_bCostsShown) return;
  m_bCostsShown = shown;
  for (const Compared figure : {kPathCost, kLeastCost}) m_pForm->setRowVisible(m_figures[figure].label, shown);
}

// Replaces the explanation but keeps what MarkDifferences appended: a tip of "old", newline, "A*:
// 14" becomes "new", newline, "A*: 14". The first newline is taken as the start of that addition,
// so an explanation must itself be a single line.
void CFiguresPanel::SetWhat(Compared figure, const QString& what) {
  Figure& entry = m_figures[figure];
  if (entry.what == what) return;
  entry.what = what;
  // A second line of the other search's figure stays until the next
  // comparison.
  const QString tip = entry.label->toolTip();
  const qsizetype second = tip.indexOf(QLatin1Char('\n'));
  entry.label->setToolTip(second < 0 ? what : what + tip.mid(second));
  m_pForm->labelForField(entry.label)->setToolTip(what);
}

// Keeps the text for comparing as well as showing it. The mark and its style stay as they were
// until MarkDifferences runs again.
void CFiguresPanel::SetFigure(Compared figure, const QString& text) {
  m_figures[figure].text = text;
  m_figures[figure].label->setText(text);
}

QString CFiguresPanel::Message() const { return m_pMessage->text(); }

void CFiguresPanel::ShowOutcome(const SearchOutcome& outcome, std::int64_t searchNanoseconds) {
  const SearchAnswer& answer = outcome.answer;
  const PathOutcome result = outcome.Result();
  // A refused request has no counts or time to show, so those become dashes. An unreachable
  // destination was searched for, and its figures are shown.
  const bool searched = result != PathOutcome::kRefused;
  switch (result) {
    case PathOutcome::kFound:
      // The singular text has no %1. As arg() fills the lowest marker left, the closing call puts
      // the cost into %2 in both texts.
      if (answer.TellsCosts()) {
        m_pMessage->setText((answer.Steps() == 1 ? tr("Path found: 1 step, cost %2.")
                                                 : tr("Path found: %1 steps, cost %2.").arg(answer.Steps()))
                                .arg(CostText(answer.cost.Value())));
      } else {
        m_pMessage->setText(answer.Steps() == 1 ? tr("Path found: 1 step.")
                                                : tr("Path found: %1 steps.").arg(answer.Steps()));
      }
      break;
    case PathOutcome::kRefused:
      m_pMessage->setText(tr("No search: %1.").arg(outcome.Refusal()));
      break;
    case PathOutcome::kUnreachable:
      m_pMessage->setText(
          (answer.counts.expanded == 1
               ? tr("No path: %1; OPEN ran empty after 1 node was expanded.").arg(Unreachable())
               : tr("No path: %1; OPEN ran empty after %2 nodes were expanded.")
                     .arg(Unreachable(), QString::number(answer.counts.expanded))) +
          tr(" The window program shows its error box here and quits."));
      break;
  }
  SetFigure(kPathSteps, result == PathOutcome::kFound ? QString::number(answer.Steps()) : Dash());
  SetWhat(kPathSteps, PathStepsWhat(answer.rules));
  // Shown for an unreachable destination too, if the answer holds a value; the path's own steps
  // above need a path found.
  SetFigure(kShortestSteps, searched && answer.shortestSteps ? QString::number(*answer.shortestSteps) : Dash());
  const auto count = [searched](std::int32_t value) { return searched ? QString::number(value) : Dash(); };
  SetFigure(kExpanded, count(answer.counts.expanded));
  SetFigure(kInserted, count(answer.counts.inserted));
  SetFigure(kImproved, count(answer.counts.improved));
  SetFigure(kPropagated, count(answer.counts.propagated));
  SetFigure(kOpenMax, count(answer.counts.openMax));
  const bool costs = answer.TellsCosts();
  // Remembers whether this search tells costs, apart from whether the rows are visible, because
  // MarkDifferences may show them for the other search's sake.
  m_bOwnCosts = costs;
  ShowCosts(costs);
  // The path's cost needs a path; the least cost below needs only a search that ran and a value in
  // the answer.
  SetFigure(kPathCost, costs && result == PathOutcome::kFound ? CostText(answer.cost.Value()) : Dash());
  SetFigure(kLeastCost, costs && searched && answer.leastCost ? CostText(answer.leastCost->Value()) : Dash());
  m_pSearchTime->setText(searched ? Duration(searchNanoseconds) : Dash());
}

void CFiguresPanel::ShowPaintTime(std::int64_t nanoseconds) { m_pPaintTime->setText(Duration(nanoseconds)); }

void CFiguresPanel::ShowDrag(int searches, std::int64_t longestNanoseconds) {
  // One search of 2,500,000 ns reads "1 search, longest 2.50 ms". Again only the plural has a %1
  // to fill before the duration goes into %2.
  m_pDrag->setText((searches == 1 ? tr("1 search, longest %2") : tr("%1 searches, longest %2").arg(searches))
                       .arg(Duration(longestNanoseconds)));
}

// The name is also kept as a string because the other panel quotes it in its tips; a tip already
// made keeps the old name until the next comparison.
void CFiguresPanel::SetSearchName(const QString& name) {
  m_name = name;
  m_pName->setText(name);
}

// Texts in the order of the Compared values, the cost figures included even while their rows are
// hidden. MarkedFigures uses the same order, so the two lists match index by index.
std::vector<QString> CFiguresPanel::ComparedFigures() const {
  std::vector<QString> figures;
  for (const Figure& figure : m_figures) figures.push_back(figure.text);
  return figures;
}

std::vector<bool> CFiguresPanel::MarkedFigures() const {
  std::vector<bool> marked;
  for (const Figure& figure : m_figures) marked.push_back(figure.marked);
  return marked;
}

// Marks this panel only, so a pair needs one call on each. Passing null clears the marks and tips
// and leaves the cost rows to this search alone.
void CFiguresPanel::MarkDifferences(const CFiguresPanel* other) {
  // Side by side the rows stay level: the costs show in both where either
  // search tells them.
  ShowCosts(m_bOwnCosts || (other != nullptr && other->m_bOwnCosts));
  for (std::size_t i = 0; i < m_figures.size(); ++i) {
    Figure& mine = m_figures[i];
    // Compares the texts as shown, so a dash against a number counts as a difference. With 12 here
    // and 14 there, this panel's 12 is marked and its tip gains a line with the other's name and
    // 14.
    mine.marked = other != nullptr && other->m_figures[i].text != mine.text;
    // An empty style sheet takes an earlier highlight away.
    mine.label->setStyleSheet(mine.marked ? DifferentStyle() : QString());
    // A second line says what the other search has.
    mine.label->setToolTip(mine.marked ? mine.what + QLatin1Char('\n') +
                                             tr("%1: %2").arg(other->m_name, other->m_figures[i].text)
                                       : mine.what);
  }
}
