/*
 * Keeps the tiles, the file path and the markers, and tells listeners when one of them changes.
 * Edits arrive from commands on the undo stack through SetValues, while the stack's clean mark
 * alone decides whether the map counts as modified.
 */
#include "explorer/document/map_document.h"

#include <QUndoStack>

CMapDocument::CMapDocument(QObject* parent) : QObject(parent), m_pUndoStack(new QUndoStack(this)) {
  connect(m_pUndoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit ModifiedChanged(!clean); });
}

bool CMapDocument::IsModified() const { return !m_pUndoStack->isClean(); }

void CMapDocument::Reset(const MapTiles& values, const QString& filePath, const QString& partialNote,
                         const QString& untitledName) {
  // The old commands carry tiles of the former map; undone later, they would write them into the
  // new one.
  m_pUndoStack->clear();
  m_values = values;
  m_filePath = filePath;
  m_partialNote = partialNote;
  m_untitledName = filePath.isEmpty() ? untitledName : QString();
  emit ValuesChanged();
  emit FilePathChanged(m_filePath);
  // Clearing a stack that was clean already sends no cleanChanged, so this is told in any case.
  emit ModifiedChanged(false);
}

void CMapDocument::MarkSaved(const QString& filePath) {
  m_pUndoStack->setClean();
  m_partialNote.clear();
  m_untitledName.clear();
  if (filePath != m_filePath) {
    m_filePath = filePath;
    emit FilePathChanged(m_filePath);
  }
}

void CMapDocument::SetValues(const MapTiles& values) {
  if (values == m_values) return;
  m_values = values;
  emit ValuesChanged();
}

void CMapDocument::SetMarker(Marker marker, QPoint pixel) {
  QPoint& stored = marker == Marker::kStart ? m_start : m_destination;
  if (stored == pixel) return;
  stored = pixel;
  emit MarkersChanged();
}
