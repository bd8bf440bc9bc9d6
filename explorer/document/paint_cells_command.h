#pragma once

#include <QUndoCommand>
#include <map>

#include "explorer/document/map_tiles.h"

class CMapDocument;

// One stroke of the brush: the cells it painted, each with the value it
// had before. The cells a drag paints join the stroke that the press began,
// so that one undo takes back the whole drag.
class CPaintCellsCommand : public QUndoCommand {
 public:
  // `stroke` names the press that began the drag.
  CPaintCellsCommand(CMapDocument* document, int stroke, MapTile cell, std::int32_t value);

  void redo() override;
  void undo() override;
  [[nodiscard]] int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  CMapDocument* m_pDocument;
  int m_nStroke;
  std::int32_t m_nValue;
  std::map<std::size_t, std::int32_t> m_before;  // by map index
};
