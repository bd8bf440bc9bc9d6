#pragma once

#include <QToolBar>
#include <array>
#include <cstdint>
#include <vector>

#include "searches/search_rules.h"

class QAction;

// The ten tiles to paint with, one checkable button each, keys 0 to 9.
class CTilePalette : public QToolBar {
  Q_OBJECT

 public:
  explicit CTilePalette(QWidget* parent = nullptr);

  [[nodiscard]] std::int32_t Tile() const { return m_nTile; }
  void SetTile(std::int32_t tile);
  [[nodiscard]] QAction* TileAction(std::int32_t tile) const;
  // What a step onto each digit costs under `whose` rules, shown on the
  // swatches of the digits they make passable; all 0 for none.
  void ShowTileCosts(const std::array<std::uint16_t, kTileDigits>& costs, const QString& whose);
  // Each tile's swatch on its button, with the cost the rules shown give
  // it, in place of the blank icon the buttons start with: the first frame
  // does without them. Costs shown after come on the swatches at once.
  void PaintSwatches();

 signals:
  void TileChosen(std::int32_t tile);

 private:
  // The swatch of `tile` on its button, with its cost.
  void PaintSwatch(std::int32_t tile);

  std::vector<QAction*> m_actions;
  std::int32_t m_nTile;
  std::array<std::uint16_t, kTileDigits> m_costs{};
  bool m_bSwatchesPainted = false;
};
