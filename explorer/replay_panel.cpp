/*
 * Shows the replay's current step in words above a table of OPEN. The panel reads the replay
 * without changing it: each PositionChanged rewrites the text and brings the last step's row into
 * view.
 */
#include "replay_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "open_list_model.h"
#include "replay_model.h"
#include "step_text.h"

CReplayPanel::CReplayPanel(const CReplayModel* replay, QWidget* parent)
    : QWidget(parent),
      m_pReplay(replay),
      m_pStep(new QLabel(this)),
      m_pOpenList(new COpenListModel(replay, this)),
      m_pTable(new QTableView(this)) {
  auto* layout = new QVBoxLayout(this);
  m_pStep->setWordWrap(true);
  // Room for three lines is kept from the start, so that sentences up to that length do not shift
  // the table below.
  m_pStep->setMinimumHeight(m_pStep->fontMetrics().lineSpacing() * 3);
  m_pStep->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  m_pStep->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(m_pStep);
  auto* title = new QLabel(tr("OPEN, first node first:"), this);
  layout->addWidget(title);
  m_pTable->setModel(m_pOpenList);
  m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
  m_pTable->setFocusPolicy(Qt::NoFocus);
  m_pTable->verticalHeader()->hide();
  m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_pTable->horizontalHeader()->setStretchLastSection(true);
  m_pTable->verticalHeader()->setDefaultSectionSize(m_pTable->fontMetrics().lineSpacing() + 4);
  layout->addWidget(m_pTable, 1);
  connect(replay, &CReplayModel::PositionChanged, this, &CReplayPanel::OnPositionChanged);
  // Called by hand once, since the signal tells only of later changes and the label would stay
  // empty until then.
  OnPositionChanged();
}

QString CReplayPanel::StepText() const { return m_pStep->text(); }

void CReplayPanel::OnPositionChanged() {
  m_pStep->setText(DescribeStep(*m_pReplay));
  // A negative row means there is none to show, and the table stays where it was scrolled.
  if (const int row = m_pOpenList->LastStepRow(); row >= 0) {
    m_pTable->scrollTo(m_pOpenList->index(row, 0));
  }
}
