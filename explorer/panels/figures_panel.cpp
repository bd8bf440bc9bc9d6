#include "explorer/panels/figures_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "explorer/model/path_search.h"

namespace {

constexpr double kNanosecondsPerMicrosecond = 1e3;
constexpr double kNanosecondsPerMillisecond = 1e6;
// The message can take three lines; the figures below keep their place.
constexpr int kMessageLines = 3;

// Searches take microseconds, their pictures milliseconds.
QString Duration(std::int64_t nanoseconds) {
  const auto value = static_cast<double>(nanoseconds);
  if (value < kNanosecondsPerMillisecond) {
    return CFiguresPanel::tr("%1 µs").arg(value / kNanosecondsPerMicrosecond, 0, 'f', 1);
  }
  return CFiguresPanel::tr("%1 ms").arg(value / kNanosecondsPerMillisecond, 0, 'f', 2);
}

QString Dash() { return QStringLiteral("\u2013"); }

// A figure that differs from the other search's.
constexpr const char* kDifferentStyle = "QLabel { background: #ffe08a; font-weight: bold; }";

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

  m_pPathSteps = AddRow(tr("Path steps"), tr("Steps of the path this search found; each step, straight or "
                                             "diagonal, costs 1"));
  m_pShortestSteps = AddRow(tr("Shortest possible"), tr("The fewest steps between the two tiles, found by a "
                                                        "breadth-first search"));
  m_pExpanded = AddRow(tr("Nodes expanded"), tr("Nodes moved from OPEN to CLOSED, the start's node included"));
  m_pInserted = AddRow(tr("Nodes inserted"), tr("Nodes put on OPEN, the destination's node included"));
  m_pImproved = AddRow(tr("Improvements"), tr("Shorter routes found to a node on OPEN or on CLOSED"));
  m_pPropagated = AddRow(tr("Propagation steps"), tr("Successors whose g fell as a shorter route was pushed down"));
  m_pOpenMax = AddRow(tr("Longest OPEN"), tr("The most nodes OPEN held at any moment"));
  m_pSearchTime = AddRow(tr("Search time"), tr("The path request alone, as the window program runs it"));
  m_pPaintTime = AddRow(tr("Search + repaint"), tr("From the start of the search to its picture in the view"));
  m_pDrag = AddRow(tr("Last drag"), tr("Searches during the last marker drag, and the longest of them with its "
                                       "repaint"));
  // As tall as its rows: more height goes to the map and to OPEN.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QLabel* CFiguresPanel::AddRow(const QString& name, const QString& toolTip) {
  auto* value = new QLabel(Dash(), this);
  value->setToolTip(toolTip);
  // The panel's width comes from the window, not from the figures' texts.
  value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  value->setObjectName(name);
  auto* label = new QLabel(name, this);
  label->setToolTip(toolTip);
  m_pForm->addRow(label, value);
  return value;
}

QString CFiguresPanel::Message() const { return m_pMessage->text(); }

void CFiguresPanel::ShowOutcome(const SearchOutcome& outcome, std::int64_t searchNanoseconds) {
  const PathAnswer& answer = outcome.answer;
  const SearchResult result = outcome.Result();
  const bool searched = result != SearchResult::kRefused;
  switch (result) {
    case SearchResult::kFound:
      m_pMessage->setText(answer.Steps() == 1 ? tr("Path found: 1 step.")
                                              : tr("Path found: %1 steps.").arg(answer.Steps()));
      break;
    case SearchResult::kRefused:
      m_pMessage->setText(tr("No search: %1.").arg(outcome.Refusal()));
      break;
    case SearchResult::kUnreachable:
      m_pMessage->setText(
          (answer.counts.expanded == 1
               ? tr("The destination cannot reach the start: OPEN ran empty after 1 node was expanded.")
               : tr("The destination cannot reach the start: OPEN ran empty after %1 nodes were expanded.")
                     .arg(answer.counts.expanded)) +
          tr(" The window program shows its error box here and quits."));
      break;
  }
  m_pPathSteps->setText(result == SearchResult::kFound ? QString::number(answer.Steps()) : Dash());
  m_pShortestSteps->setText(searched && answer.shortestSteps ? QString::number(*answer.shortestSteps) : Dash());
  const auto count = [searched](std::int32_t value) { return searched ? QString::number(value) : Dash(); };
  m_pExpanded->setText(count(answer.counts.expanded));
  m_pInserted->setText(count(answer.counts.inserted));
  m_pImproved->setText(count(answer.counts.improved));
  m_pPropagated->setText(count(answer.counts.propagated));
  m_pOpenMax->setText(count(answer.counts.openMax));
  m_pSearchTime->setText(searched ? Duration(searchNanoseconds) : Dash());
}

void CFiguresPanel::ShowPaintTime(std::int64_t nanoseconds) { m_pPaintTime->setText(Duration(nanoseconds)); }

void CFiguresPanel::ShowDrag(int searches, std::int64_t longestNanoseconds) {
  m_pDrag->setText((searches == 1 ? tr("1 search, longest %2") : tr("%1 searches, longest %2").arg(searches))
                       .arg(Duration(longestNanoseconds)));
}

void CFiguresPanel::SetSearchName(const QString& name) { m_pName->setText(name); }

std::vector<QLabel*> CFiguresPanel::Compared() const {
  return {m_pPathSteps, m_pShortestSteps, m_pExpanded, m_pInserted, m_pImproved, m_pPropagated, m_pOpenMax};
}

std::vector<QString> CFiguresPanel::ComparedFigures() const {
  std::vector<QString> figures;
  for (const QLabel* label : Compared()) figures.push_back(label->text());
  return figures;
}

std::vector<bool> CFiguresPanel::MarkedFigures() const {
  std::vector<bool> marked;
  for (const QLabel* label : Compared()) marked.push_back(!label->styleSheet().isEmpty());
  return marked;
}

void CFiguresPanel::MarkDifferences(const CFiguresPanel* other) {
  const std::vector<QLabel*> mine = Compared();
  const std::vector<QLabel*> theirs = other != nullptr ? other->Compared() : std::vector<QLabel*>{};
  for (std::size_t i = 0; i < mine.size(); ++i) {
    QLabel* label = mine[i];
    // The tool tip's first line says what the figure is; a second says what the other search has.
    const QString what = label->toolTip().section(QLatin1Char('\n'), 0, 0);
    const bool differs = i < theirs.size() && theirs[i]->text() != label->text();
    label->setStyleSheet(differs ? QString::fromLatin1(kDifferentStyle) : QString());
    label->setToolTip(differs ? what + QLatin1Char('\n') + tr("%1: %2").arg(other->m_pName->text(), theirs[i]->text())
                              : what);
  }
}
