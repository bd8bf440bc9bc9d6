/*
 * Offers the tiles as checkable buttons and keeps the chosen one. A tile's number is also its
 * button's index in m_actions, which the choosing, painting and tooltip code all rely on. A click
 * or a digit key arrives through the action's triggered signal at SetTile, which callers may also
 * use directly, and a change goes out as TileChosen. Costs and swatches may come in either order:
 * costs given early are stored until PaintSwatches draws them.
 */
#include "explorer/panels/tile_palette.h"

#include <QActionGroup>
#include <QIcon>
#include <QPixmap>

#include "explorer/document/map_tiles.h"
#include "explorer/panels/blank_icon.h"
#include "explorer/panels/tile_swatch.h"

namespace {

QString TileName(std::int32_t tile) {
  return tile == kFloorTile ? CTilePalette::tr("Floor") : CTilePalette::tr("Wall tile %1").arg(tile);
}

}  // namespace

// The first choice is made without TileChosen, so a listener has to read Tile() for it.
CTilePalette::CTilePalette(QWidget* parent) : QToolBar(tr("Tiles"), parent), m_nTile(kWalkThreshold) {
  setObjectName(QStringLiteral("tiles"));
  auto* group = new QActionGroup(this);
  for (std::int32_t tile = 0; tile < kTileKinds; ++tile) {
    QAction* action = addAction(BlankIcon(), TileName(tile));
    action->setCheckable(true);
    // The digit keys have consecutive codes, so tile 3 gets Key_3. This holds for tiles 0 to 9
    // only.
    action->setShortcut(QKeySequence(Qt::Key_0 + tile));
    action->setToolTip(tr("%1 (%2); the right button paints floor").arg(TileName(tile)).arg(tile));
    action->setChecked(tile == m_nTile);
    // An action group is exclusive by default, so checking one button unchecks the one before.
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, tile] { SetTile(tile); });
    m_actions.push_back(action);
  }
  setIconSize(QSize(kTileSize, kTileSize) * kSwatchScale);
}

void CTilePalette::SetTile(std::int32_t tile) {
  if (tile < 0 || tile >= kTileKinds) return;
  // setChecked does not emit triggered, so this cannot call SetTile again. It comes before the
  // test for an unchanged tile so that the button is checked in either case.
  m_actions[static_cast<std::size_t>(tile)]->setChecked(true);
  if (tile == m_nTile) return;
  m_nTile = tile;
  emit TileChosen(tile);
}

void CTilePalette::PaintSwatches() {
  m_bSwatchesPainted = true;
  for (std::int32_t tile = 0; tile < kTileKinds; ++tile) PaintSwatch(tile);
}

void CTilePalette::PaintSwatch(std::int32_t tile) {
  // A tile past the digits has no entry in the costs; 0 draws its swatch without a cost box.
  const int cost = static_cast<std::size_t>(tile) < kTileDigits ? m_costs[static_cast<std::size_t>(tile)] : 0;
  m_actions[static_cast<std::size_t>(tile)]->setIcon(QIcon(QPixmap::fromImage(TileSwatch(tile, cost))));
}

// Unlike the indexing elsewhere, at() throws for a tile without a button, a negative one included.
QAction* CTilePalette::TileAction(std::int32_t tile) const { return m_actions.at(static_cast<std::size_t>(tile)); }

void CTilePalette::ShowTileCosts(const std::array<std::uint16_t, kTileDigits>& costs, const QString& whose) {
  m_costs = costs;
  // Floor's swatch shows no cost: a step onto floor costs 1 under any rules.
  m_costs[0] = 0;
  for (std::int32_t tile = 1; tile < kTileKinds && static_cast<std::size_t>(tile) < kTileDigits; ++tile) {
    const int cost = costs[static_cast<std::size_t>(tile)];
    QAction* action = m_actions[static_cast<std::size_t>(tile)];
    // Until PaintSwatches has run, the blank icons stay and just the tooltips change.
    if (m_bSwatchesPainted) PaintSwatch(tile);
    action->setToolTip(cost > 0 ? tr("%1 (%2), passable at cost %3 a step under %4's rules; the right button paints "
                                     "floor")
                                      .arg(TileName(tile))
                                      .arg(tile)
                                      .arg(cost)
                                      .arg(whose)
                                : tr("%1 (%2); the right button paints floor").arg(TileName(tile)).arg(tile));
  }
}
