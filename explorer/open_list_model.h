#pragma once

#include <QAbstractTableModel>

class CReplayModel;

// OPEN at the replay's position, first node first: its place, cell and
// costs, one row per node.
class COpenListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kPlace, kCell, kG, kH, kF, kColumnCount };

  explicit COpenListModel(const CReplayModel* replay, QObject* parent = nullptr);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role = Qt::DisplayRole) const override;

  // The row of the node the last step touched; -1 when it is not on OPEN.
  [[nodiscard]] int LastStepRow() const { return m_nLastStepRow; }

 private:
  void OnPositionChanged();
  [[nodiscard]] int FindLastStepRow() const;

  const CReplayModel* m_pReplay;
  int m_nRows = 0;
  int m_nLastStepRow = -1;
};
