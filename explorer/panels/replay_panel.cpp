#include "explorer/panels/replay_panel.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include "explorer/panels/open_list_model.h"
#include "explorer/model/replay_model.h"
#include "explorer/panels/step_text.h"

namespace {

constexpr int kStepLines = 4;
constexpr int kCellPadding = 10;  // pixels beside a column's widest text

// Columns as wide as their widest possible text, fixed: measuring every
// row's text for each step would cost a drag most of its frame.
void SizeColumns(QTableView* table) {
  const QFontMetrics metrics = table->fontMetrics();
  const auto width = [&](const QString& widest) { return metrics.horizontalAdvance(widest) + kCellPadding; };
  const QString cellWidest = QStringLiteral("00, 00");
  const int widths[COpenListModel::kColumnCount] = {
      // g has places under √2 diagonals, f a few to tell neighbours apart.
      width(QStringLiteral("0000")), width(cellWidest), width(QStringLiteral("000.00")),
      width(QStringLiteral("000000")), width(QStringLiteral("0000.000")), width(QStringLiteral("=")),
      width(QStringLiteral("Order ")), width(QStringLiteral("destination"))};
  QHeaderView* header = table->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setMinimumSectionSize(1);
  for (int column = 0; column < COpenListModel::kColumnCount; ++column) header->resizeSection(column, widths[column]);
  header->setStretchLastSection(true);
}

}  // namespace

CReplayPanel::CReplayPanel(const CReplayModel* replay, QWidget* parent)
    : QWidget(parent),
      m_pReplay(replay),
      m_pStep(new QLabel(this)),
      m_pTitle(new QLabel(this)),
      m_pOpenList(new COpenListModel(replay, this)) {
  auto* layout = new QVBoxLayout(this);
  m_pStep->setWordWrap(true);
  m_pStep->setMinimumHeight(m_pStep->fontMetrics().lineSpacing() * kStepLines);
  m_pStep->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  m_pStep->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_pStep->setObjectName(QStringLiteral("stepText"));
  layout->addWidget(m_pStep);
  m_pTitle->setObjectName(QStringLiteral("openTitle"));
  // A long search name wraps rather than widen the panel.
  m_pTitle->setWordWrap(true);
  SetSearchName(QStringLiteral("zandrel"));
  layout->addWidget(m_pTitle);
  connect(replay, &CReplayModel::TraceChanged, this, &CReplayPanel::OnTraceChanged);
  connect(replay, &CReplayModel::PositionChanged, this, &CReplayPanel::OnPositionChanged);
  OnPositionChanged();
}

QTableView* CReplayPanel::OpenTable() {
  if (m_pTable != nullptr) return m_pTable;
  m_pTable = new QTableView(this);
  m_pTable->setObjectName(QStringLiteral("openTable"));
  m_pTable->setModel(m_pOpenList);
  m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
  m_pTable->setFocusPolicy(Qt::NoFocus);
  m_pTable->setWordWrap(false);
  m_pTable->verticalHeader()->hide();
  m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_pTable->verticalHeader()->setDefaultSectionSize(m_pTable->fontMetrics().lineSpacing() + 4);
  SizeColumns(m_pTable);
  ShowSideColumn();
  m_pTable->horizontalHeader()->viewport()->installEventFilter(this);
  static_cast<QVBoxLayout*>(layout())->addWidget(m_pTable, 1);
  // Made as the panel shows, it shows with it rather than a turn later.
  if (isVisible()) m_pTable->show();
  ScrollTable();
  return m_pTable;
}

void CReplayPanel::showEvent(QShowEvent* event) {
  static_cast<void>(OpenTable());
  QWidget::showEvent(event);
}

QString CReplayPanel::StepText() const { return m_pStep->text(); }

bool CReplayPanel::eventFilter(QObject* watched, QEvent* event) {
  if (m_pTable == nullptr || watched != m_pTable->horizontalHeader()->viewport() || event->type() != QEvent::ToolTip) {
    return QWidget::eventFilter(watched, event);
  }
  QHeaderView* header = m_pTable->horizontalHeader();
  // A header's tip is a paragraph, which the tip wraps; as plain text it
  // would be one line as wide as the screen.
  const auto* help = static_cast<QHelpEvent*>(event);
  const int section = header->logicalIndexAt(help->pos());
  const QString tip = section < 0 ? QString() : m_pOpenList->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString();
  if (tip.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help->globalPos(), QStringLiteral("<p>%1</p>").arg(tip.toHtmlEscaped()), header->viewport());
  }
  return true;
}

void CReplayPanel::SetSearchName(const QString& name) {
  m_pTitle->setText(tr("OPEN of %1, first node first (hover over the headers):").arg(name));
}

void CReplayPanel::OnTraceChanged() {
  m_bNewTrace = true;
  ShowSideColumn();
}

void CReplayPanel::ShowSideColumn() {
  // Which end a node's frontier grew from tells only where there are two.
  if (m_pTable != nullptr) m_pTable->setColumnHidden(COpenListModel::kSide, !IsBidirectional(m_pReplay->Choice().kind));
}

void CReplayPanel::SetDeferred(bool deferred) {
  m_bDeferred = deferred;
  if (!deferred) CatchUp();
}

void CReplayPanel::CatchUp() {
  if (!m_bBehind) return;
  m_bBehind = false;
  OnPositionChanged();
}

void CReplayPanel::OnPositionChanged() {
  if (m_bDeferred) {
    m_bBehind = true;
    return;
  }
  m_bBehind = false;
  m_pOpenList->Update();
  m_pStep->setText(DescribeStep(*m_pReplay));
  ScrollTable();
}

void CReplayPanel::ScrollTable() {
  if (m_pTable == nullptr) return;
  // A new search shows OPEN's head, where its next node is; a replay keeps
  // the row of its last step in sight.
  if (m_bNewTrace) {
    m_bNewTrace = false;
    m_pTable->verticalScrollBar()->setValue(0);
  } else if (const int row = m_pOpenList->LastStepRow(); row >= 0) {
    m_pTable->scrollTo(m_pOpenList->index(row, 0));
  }
}
