#pragma once

#include <QString>
#include <QUndoCommand>

#include "explorer/document/map_tiles.h"

class CMapDocument;

// An edit of the whole map at once: clearing it, or a random map.
class CReplaceMapCommand : public QUndoCommand {
 public:
  CReplaceMapCommand(CMapDocument* document, const MapTiles& after, const QString& text);

  void redo() override;
  void undo() override;

 private:
  CMapDocument* m_pDocument;
  MapTiles m_before;
  MapTiles m_after;
};
