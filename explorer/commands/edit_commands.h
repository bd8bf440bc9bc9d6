#pragma once

#include <QObject>
#include <cstdint>

#include "explorer/document/map_tiles.h"

class CMapDocument;
class CTilePalette;
class QAction;
class QMenu;
class QSettings;
class QToolBar;
class QWidget;

// The edit commands: Undo, Redo, Clear Map, Random Map and the brush with
// its tile palette. Every edit is a command on the document's stack.
class CEditCommands : public QObject {
  Q_OBJECT

 public:
  CEditCommands(CMapDocument* document, QWidget* window);

  void FillMenu(QMenu* menu) const;
  void FillToolBar(QToolBar* toolBar) const;
  // The style's icons in place of the blank ones the actions start with,
  // and the palette's swatches: the first frame does without them.
  void LoadIcons();
  // A tool bar of its own, for the window to place.
  [[nodiscard]] CTilePalette* Palette() const { return m_pPalette; }

  void ReadSettings(const QSettings& settings);
  void WriteSettings(QSettings& settings) const;

  // A press or a drag of the brush on `tile`: the palette's tile, or floor.
  // A drag's tiles join the stroke its press began, in whichever view; the
  // next press begins another, so one undo takes back one stroke.
  void Paint(MapTile tile, bool floor, bool strokeBegins);

  // The seed the random-map dialog proposes next.
  [[nodiscard]] std::uint32_t NextSeed() const { return m_nRandomSeed; }

 signals:
  void StatusMessage(const QString& text);

 private:
  void OnClearMap();
  void OnRandomMap();

  CMapDocument* m_pDocument;
  QWidget* m_pWindow;
  CTilePalette* m_pPalette;
  QAction* m_pUndoAction;
  QAction* m_pRedoAction;
  QAction* m_pClearAction;
  QAction* m_pRandomAction;
  int m_nRandomDensity;
  std::uint32_t m_nRandomSeed = 1;
  // Numbers the strokes of every view of the document alike, so that
  // strokes in two views never merge.
  int m_nStroke = 0;
};
