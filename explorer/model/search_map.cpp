/*
 * Keeps one grid and its distance tables in step with the document's tiles, rebuilding both on
 * each ValuesChanged before it tells listeners through Changed.
 */
#include "explorer/model/search_map.h"

#include "explorer/document/map_document.h"

CSearchMap::CSearchMap(const CMapDocument* document, QObject* parent) : QObject(parent), m_pDocument(document) {
  Rebuild();
  connect(document, &CMapDocument::ValuesChanged, this, [this] {
    Rebuild();
    emit Changed();
  });
}

CSearchMap::~CSearchMap() = default;

void CSearchMap::Rebuild() {
  m_values = m_pDocument->Values();
  m_pGrid = std::make_unique<CSearchGrid>(m_values);
  m_pTables = std::make_unique<CDistanceTables>(*m_pGrid);
}
