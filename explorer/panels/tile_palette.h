#pragma once

#include <QToolBar>
#include <cstdint>
#include <vector>

class QAction;

// The ten tiles to paint with, one checkable button each, keys 0 to 9.
class CTilePalette : public QToolBar {
  Q_OBJECT

 public:
  explicit CTilePalette(QWidget* parent = nullptr);

  [[nodiscard]] std::int32_t Tile() const { return m_nTile; }
  void SetTile(std::int32_t tile);
  [[nodiscard]] QAction* TileAction(std::int32_t tile) const;
  // Each tile's swatch on its button, in place of the blank icon the
  // buttons start with: the first frame does without them.
  void PaintSwatches();

 signals:
  void TileChosen(std::int32_t tile);

 private:
  std::vector<QAction*> m_actions;
  std::int32_t m_nTile;
};
