/*
 * Swaps the whole map between two full copies; the one for undo is taken at construction, so no
 * edit may come between that and the push.
 */
#include "explorer/document/replace_map_command.h"

#include "explorer/document/map_document.h"

CReplaceMapCommand::CReplaceMapCommand(CMapDocument* document, const MapTiles& after, const QString& text)
    : m_pDocument(document), m_before(document->Values()), m_after(after) {
  setText(text);
}

void CReplaceMapCommand::redo() { m_pDocument->SetValues(m_after); }

void CReplaceMapCommand::undo() { m_pDocument->SetValues(m_before); }
