/*
 * Turns the user's edits into commands on the document's undo stack: brush strokes, a cleared map
 * and a random one. Undo and Redo come from that same stack, so an edit made past it could not be
 * taken back. The palette's tile serves both the brush and the walls of a random map. It is kept
 * in the settings, together with the random map's density and the seed to propose next.
 */
#include "explorer/commands/edit_commands.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>
#include <QWidget>
#include <array>

#include "explorer/commands/make_action.h"
#include "explorer/document/map_document.h"
#include "explorer/document/map_pixels.h"
#include "explorer/document/paint_cells_command.h"
#include "pathfinder/random_map.h"
#include "explorer/commands/random_map_dialog.h"
#include "explorer/document/replace_map_command.h"
#include "explorer/panels/blank_icon.h"
#include "explorer/panels/tile_palette.h"

namespace {

// ReadSettings and WriteSettings share these keys; a renamed key leaves the stored value unread
// and the default in its place.
const QString kTileKey = QStringLiteral("tile");
const QString kDensityKey = QStringLiteral("random/density");
const QString kSeedKey = QStringLiteral("random/seed");

}  // namespace

CEditCommands::CEditCommands(CMapDocument* document, QWidget* window)
    : QObject(window),
      m_pDocument(document),
      m_pWindow(window),
      m_pPalette(new CTilePalette(window)),
      m_nRandomDensity(CRandomMapDialog::kDefaultDensity) {
  // The stack makes both actions itself and keeps their enabled state and text in step with its
  // commands, so neither needs a slot here.
  QUndoStack* stack = document->UndoStack();
  m_pUndoAction = stack->createUndoAction(this, tr("&Undo"));
  m_pUndoAction->setObjectName(QStringLiteral("undo"));
  m_pUndoAction->setShortcut(QKeySequence::Undo);
  m_pUndoAction->setIcon(BlankIcon());
  m_pRedoAction = stack->createRedoAction(this, tr("&Redo"));
  m_pRedoAction->setObjectName(QStringLiteral("redo"));
  // QKeySequence::Redo varies with the platform; with both keys named, both work on each of them.
  m_pRedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  m_pRedoAction->setIcon(BlankIcon());

  m_pClearAction = MakeAction(this, QStringLiteral("clear"), tr("&Clear Map"), tr("Make every tile floor"));
  m_pClearAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
  connect(m_pClearAction, &QAction::triggered, this, &CEditCommands::OnClearMap);

  m_pRandomAction = MakeAction(this, QStringLiteral("random"), tr("&Random Map..."),
                               tr("Fill the map with walls at random, from a density and a seed"));
  m_pRandomAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(m_pRandomAction, &QAction::triggered, this, &CEditCommands::OnRandomMap);
}

void CEditCommands::LoadIcons() {
  const QStyle* style = m_pWindow->style();
  m_pUndoAction->setIcon(style->standardIcon(QStyle::SP_ArrowBack));
  m_pRedoAction->setIcon(style->standardIcon(QStyle::SP_ArrowForward));
  m_pPalette->PaintSwatches();
}

void CEditCommands::FillMenu(QMenu* menu) const {
  menu->addAction(m_pUndoAction);
  menu->addAction(m_pRedoAction);
  menu->addSeparator();
  menu->addAction(m_pClearAction);
  menu->addAction(m_pRandomAction);
}

void CEditCommands::FillToolBar(QToolBar* toolBar) const {
  toolBar->addAction(m_pUndoAction);
  toolBar->addAction(m_pRedoAction);
}

// A first start finds no keys and takes kWalkThreshold for the brush, the default density and seed
// 1.
void CEditCommands::ReadSettings(const QSettings& settings) {
  m_pPalette->SetTile(settings.value(kTileKey, kWalkThreshold).toInt());
  m_nRandomDensity = settings.value(kDensityKey, CRandomMapDialog::kDefaultDensity).toInt();
  m_nRandomSeed = settings.value(kSeedKey, 1).toUInt();
}

void CEditCommands::WriteSettings(QSettings& settings) const {
  settings.setValue(kTileKey, m_pPalette->Tile());
  settings.setValue(kDensityKey, m_nRandomDensity);
  settings.setValue(kSeedKey, m_nRandomSeed);
}

void CEditCommands::Paint(MapTile tile, bool floor, bool strokeBegins) {
  // Counted before the early return below, so a press on a tile that already holds the value still
  // begins a stroke. With m_nStroke at 4, such a press makes it 5, and the drag's next tile goes
  // to stroke 5 instead of growing the last one.
  if (strokeBegins) ++m_nStroke;
  const std::int32_t value = floor ? kFloorTile : m_pPalette->Tile();
  // A command that changes nothing would be an undo step without effect, and a push drops what
  // could still be redone.
  if (m_pDocument->Value(tile) == value) return;
  m_pDocument->UndoStack()->push(new CPaintCellsCommand(m_pDocument, m_nStroke, tile, value));
}

void CEditCommands::OnClearMap() {
  const MapTiles floor{};
  if (m_pDocument->Values() == floor) {
    emit StatusMessage(tr("The map is all floor already."));
    return;
  }
  m_pDocument->UndoStack()->push(new CReplaceMapCommand(m_pDocument, floor, tr("Clear Map")));
}

void CEditCommands::OnRandomMap() {
  CRandomMapDialog dialog(m_pWindow);
  dialog.SetDensity(m_nRandomDensity);
  dialog.SetSeed(m_nRandomSeed);
  if (dialog.exec() != QDialog::Accepted) return;
  // Taken over once the dialog is accepted, so Cancel leaves the density and the proposed seed as
  // they were.
  m_nRandomDensity = dialog.Density();
  // The next map is another one, unless the seed is chosen again.
  m_nRandomSeed = dialog.Seed() + 1;
  // With floor on the brush the walls would be floor too, so kWalkThreshold takes its place.
  const std::int32_t wall = IsFloor(m_pPalette->Tile()) ? kWalkThreshold : m_pPalette->Tile();
  // The markers stand on floor, so that the new map has a search to show.
  const std::array<MapTile, 2> markers = {TileAtPixel(m_pDocument->MarkerAt(Marker::kStart)),
                                          TileAtPixel(m_pDocument->MarkerAt(Marker::kDestination))};
  // Reads the dialog's seed, as the member has moved on: for seed 7 the member holds 8 by now,
  // while the map and its undo text both use 7.
  const MapTiles values = RandomMap(m_nRandomDensity, dialog.Seed(), wall, markers);
  m_pDocument->UndoStack()->push(new CReplaceMapCommand(
      m_pDocument, values, tr("Random Map (%1 %, seed %2)").arg(m_nRandomDensity).arg(dialog.Seed())));
}
