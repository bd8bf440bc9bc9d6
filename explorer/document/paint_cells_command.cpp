/*
 * Paints cells for one brush stroke and remembers what they held. The constructor records a single
 * cell, pushing the command runs redo, and mergeWith then gathers the cells of later commands from
 * the same stroke into the earlier one.
 */
#include "explorer/document/paint_cells_command.h"

#include <QObject>

#include "explorer/document/map_document.h"

namespace {

constexpr int kPaintCellsCommandId = 1;

}  // namespace

CPaintCellsCommand::CPaintCellsCommand(CMapDocument* document, int stroke, MapTile cell, std::int32_t value)
    : m_pDocument(document), m_nStroke(stroke), m_nValue(value) {
  // Read here, before redo overwrites the cell.
  m_before[MapIndexOf(cell)] = document->Value(cell);
  setText(value == kFloorTile ? QObject::tr("Paint Floor") : QObject::tr("Paint Tile %1").arg(value));
}

void CPaintCellsCommand::redo() {
  MapTiles values = m_pDocument->Values();
  for (const auto& [index, before] : m_before) values[index] = m_nValue;
  m_pDocument->SetValues(values);
}

void CPaintCellsCommand::undo() {
  MapTiles values = m_pDocument->Values();
  for (const auto& [index, before] : m_before) values[index] = before;
  m_pDocument->SetValues(values);
}

int CPaintCellsCommand::id() const { return kPaintCellsCommandId; }

bool CPaintCellsCommand::mergeWith(const QUndoCommand* other) {
  // The stack offers only commands with the same id, so the cast fits.
  const auto* next = static_cast<const CPaintCellsCommand*>(other);
  // redo writes one value to all its cells, so commands with different values stay apart even
  // within a stroke.
  if (next->m_nStroke != m_nStroke || next->m_nValue != m_nValue) return false;
  // A cell painted twice in one stroke keeps the value it had before the
  // stroke began.
  for (const auto& [index, before] : next->m_before) m_before.try_emplace(index, before);
  return true;
}
