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

CTilePalette::CTilePalette(QWidget* parent) : QToolBar(tr("Tiles"), parent), m_nTile(kWalkThreshold) {
  setObjectName(QStringLiteral("tiles"));
  auto* group = new QActionGroup(this);
  for (std::int32_t tile = 0; tile < kTileKinds; ++tile) {
    QAction* action = addAction(BlankIcon(), TileName(tile));
    action->setCheckable(true);
    action->setShortcut(QKeySequence(Qt::Key_0 + tile));
    action->setToolTip(tr("%1 (%2); the right button paints floor").arg(TileName(tile)).arg(tile));
    action->setChecked(tile == m_nTile);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, tile] { SetTile(tile); });
    m_actions.push_back(action);
  }
  setIconSize(QSize(kTileSize, kTileSize) * kSwatchScale);
}

void CTilePalette::SetTile(std::int32_t tile) {
  if (tile < 0 || tile >= kTileKinds) return;
  m_actions[static_cast<std::size_t>(tile)]->setChecked(true);
  if (tile == m_nTile) return;
  m_nTile = tile;
  emit TileChosen(tile);
}

void CTilePalette::PaintSwatches() {
  for (std::int32_t tile = 0; tile < kTileKinds; ++tile) {
    m_actions[static_cast<std::size_t>(tile)]->setIcon(QIcon(QPixmap::fromImage(TileSwatch(tile))));
  }
}

QAction* CTilePalette::TileAction(std::int32_t tile) const { return m_actions.at(static_cast<std::size_t>(tile)); }
