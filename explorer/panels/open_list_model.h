#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "searches/search_choice.h"

class CReplayModel;

// OPEN at the replay's position, first node first: its place, tile and
// costs, when it went on OPEN, and which nodes tie in f, one row per node.
// A bidirectional search's two frontiers follow one another, the one that
// takes next first, each row saying which end its frontier grew from.
class COpenListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kPlace, kCell, kG, kH, kF, kTie, kOrder, kSide, kColumnCount };
  // Where a row stands among the rows of equal f beside it.
  enum class Tie : std::uint8_t { kNone, kFirst, kMiddle, kLast };

  // Follows the replay when told to: a panel that shows it decides when.
  explicit COpenListModel(const CReplayModel* replay, QObject* parent = nullptr);

  // The rows as the replay stands now.
  void Update();

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                    int role = Qt::DisplayRole) const override;

  // The row of the node the last step touched; -1 when it is not on OPEN.
  [[nodiscard]] int LastStepRow() const { return m_nLastStepRow; }
  [[nodiscard]] Tie TieAt(int row) const;

 private:
  // A row: the node's cell, its side's frontier and its place there.
  struct Row {
    std::int32_t cell;
    int side;
    int place;
  };

  void Refresh();
  [[nodiscard]] static QString HeaderTip(int section, const SearchChoice& choice);

  const CReplayModel* m_pReplay;
  std::vector<Row> m_rows;
  int m_nRows = 0;
  int m_nLastStepRow = -1;
  std::vector<Tie> m_ties;
  std::vector<QString> m_fTexts;  // by row: enough places to tell different f apart
  std::vector<QString> m_hTexts;
};
