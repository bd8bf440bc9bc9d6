/*
 * Shows the replay's OPEN list as a flat table. Cell contents are read from the replay's state on
 * request; just the row count and the row to highlight are kept here. Both are taken anew inside a
 * model reset whenever the replay's position changes, so the replay must outlive this model.
 */
#include "open_list_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

#include "map_tiles.h"
#include "replay_model.h"

COpenListModel::COpenListModel(const CReplayModel* replay, QObject* parent)
    : QAbstractTableModel(parent), m_pReplay(replay) {
  connect(replay, &CReplayModel::PositionChanged, this, &COpenListModel::OnPositionChanged);
  m_nRows = static_cast<int>(replay->State().Open().size());
  m_nLastStepRow = FindLastStepRow();
}

void COpenListModel::OnPositionChanged() {
  // A reset makes views reread every row, so the difference between two positions need not be
  // worked out.
  beginResetModel();
  m_nRows = static_cast<int>(m_pReplay->State().Open().size());
  m_nLastStepRow = FindLastStepRow();
  endResetModel();
}

// A valid parent is a cell, and cells have no children.
int COpenListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_nRows; }

int COpenListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

// Looks through OPEN from its front for the last step's tile. There is none before a first step,
// or when that tile is not on OPEN.
int COpenListModel::FindLastStepRow() const {
  const TraceEvent* step = m_pReplay->LastStep();
  if (step == nullptr) return -1;
  const std::vector<std::int32_t>& open = m_pReplay->State().Open();
  const auto at = std::find(open.begin(), open.end(), step->tile);
  return at == open.end() ? -1 : static_cast<int>(at - open.begin());
}

QVariant COpenListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_nRows) return {};
  const std::int32_t tile = m_pReplay->State().Open()[static_cast<std::size_t>(index.row())];
  const NodeRecord& node = m_pReplay->State().Node(tile);
  if (role == Qt::DisplayRole) {
    switch (index.column()) {
      case kPlace:
        // Places count from 1, so row 0 reads 1.
        return index.row() + 1;
      case kCell: {
        const MapCell cell = MapCellOfGrid(tile);
        return QStringLiteral("%1, %2").arg(cell.column).arg(cell.row);
      }
      case kG:
        return node.g;
      case kH:
        return node.h;
      case kF:
        return node.f;
      default:
        return {};
    }
  }
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  // With no last step on OPEN the kept row is -1, which matches no index, so nothing is
  // highlighted.
  if (role == Qt::BackgroundRole && index.row() == m_nLastStepRow) return QBrush(QColor(255, 235, 150));
  return {};
}

QVariant COpenListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  switch (section) {
    case kPlace:
      return tr("#");
    case kCell:
      return tr("Cell");
    case kG:
      return tr("g");
    case kH:
      return tr("h");
    case kF:
      return tr("f");
    default:
      return {};
  }
}
